local Main = {}

function Main.Main()
    print("Felt is running")
end

return Main
