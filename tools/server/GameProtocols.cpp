#include "server/GameProtocols.h"

#include <algorithm>
#include <random>
#include <vector>

#include "net/codec/GameFrame.h"
#include "net/codec/Record.h"
#include "net/codec/ScriptFrame.h"
#include "net/codec/ZeroPacking.h"

namespace felt::server {
namespace {

constexpr int kSuits = 4;
constexpr int kRanks = 13;

std::string DealTwoCards() {
    std::vector<int> deck;
    for (int suit = 0; suit < kSuits; ++suit) {
        for (int rank = 1; rank <= kRanks; ++rank) deck.push_back(suit * 16 + rank);
    }
    std::ranges::shuffle(deck, std::mt19937(std::random_device()()));
    return fmt::format(R"({{"cards":[{},{}]}})", deck[0], deck[1]);
}

std::string AnswerRequest(std::string_view payload) {
    const std::string request = ZeroPacking::Unpack(payload);
    std::string_view body = request;
    package head = package::Take(body);
    head.errorcode = 0;
    return ZeroPacking::Pack(head.Encode() +
                             (head.protoId == kDealAction ? DealTwoCards() : std::string(body)));
}

}  // namespace

std::string AnswerSession(std::string_view& stream) {
    std::string answer;
    while (const auto payload = RequestFrame::Take(stream)) {
        answer += ReplyFrame::Encode(AnswerRequest(*payload));
    }
    return answer;
}

std::string AnswerScriptSocket(std::string_view& stream) {
    std::string answer;
    while (const auto frame = ScriptFrame::Take(stream)) answer += frame->Encode();
    return answer;
}

}  // namespace felt::server
