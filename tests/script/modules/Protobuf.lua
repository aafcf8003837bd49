-- Every kind of field, which the test also shows to protoc.
hand = {
    player = "Zoë",
    cards = {{suit = 2, rank = 14}, {suit = 0, rank = 2}},
    seed = "\0\255",
    chips = "-9007199254740993",
    id = "18446744073709551615",
    bets = {-1, 2 ^ 53},
    seats = {[3] = "Ann"},
    odds = 0.5,
    folded = true,
    previous = {player = "", cards = {}, seed = "", chips = 7, id = 0, bets = {}, seats = {}, odds = 0, folded = false},
    raise = 0,
}
expectEqual(pb.decode("poker.Hand", pb.encode("poker.Hand", hand)), hand)
expectEqual(pb.decode("poker.Card", pb.encode("poker.Card", {suit = "HEARTS"})), {suit = 1, rank = 0})
expectEqual(pb.decode("Legacy", pb.encode("Legacy", {id = 1})), {id = 1, blind = 50})

local loop = {}
loop.previous = loop
for expected, message in pairs({
    ["poker.Hand has no field palyer"] = {palyer = "x"},
    ["poker.Card.rank: expected an integer from 0"] = {cards = {{rank = -1}}},
    ["poker.Card.suit: expected one of poker.Suit"] = {cards = {{suit = "CUPS"}}},
    ["poker.Hand.cards: expected a list"] = {cards = 5},
    ["poker.Hand.previous: expected a table"] = {previous = "x"},
    ["poker.Hand.seats: an entry: expected an integer"] = {seats = {one = "x"}},
    ["poker.Hand.player: expected UTF-8"] = {player = "\255"},
    ["only one of its fields"] = {raise = 1, check = true},
    ["holds itself"] = loop,
}) do
    expectError(function() pb.encode("poker.Hand", message) end, "pb.encode", expected)
end
expectError(function() pb.encode("Legacy", {}) end, "Legacy lacks id")
expectError(function() pb.encode("Legacy", {id = 1, mode = 2}) end, "one of Legacy.Mode")
expectError(function() pb.encode("poker.Nothing", {}) end, "no message type poker.Nothing")
expectError(function() pb.decode("poker.Hand", "\10\50cut short") end, "pb.decode", "no poker.Hand")
expectError(function() pb.load("not a descriptor set") end, "pb.load")
