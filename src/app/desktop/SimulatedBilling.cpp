/*
 * Simulates a store behind the billing methods of the host activity. Requests return at once, and
 * their results reach the listener later as messages, which carry JSON except for the one that
 * answers Open. Open has to come first, because it names the listener and the other requests throw
 * without one. All the methods share one Store, so what is bought through one shows up in the
 * others.
 */
#include <fmt/core.h>

#include <algorithm>

#include "app/desktop/HostServices.h"
#include "app/desktop/Simulation.h"
#include "base/Json.h"
#include "base/Text.h"

namespace felt::desktop {
namespace {

// A store that sells any product, and keeps each purchase until it is consumed. It logs no answer.
class Store {
public:
    void Open(const std::string& listener) {
        mListener = listener;
        Note("billing", "set up");
        SendLater(mListener, "GooglePayInitFinish", IsOnline() ? "success" : kNoNetwork);
    }

    void Buy(const std::string& product, const std::string& payload) {
        // Checked before anything is stored, or a purchase would be kept although Answer then
        // throws.
        RequireOpen();
        // Numbered by the history, which never shrinks, so tokens stay unique: after two purchases
        // and one consumed, the next is simulated-purchase-3.
        const Value purchase =
            Value::Map{{"productId", product},
                       {"purchaseToken", fmt::format("simulated-purchase-{}", mHistory.size() + 1)},
                       {"payload", payload}};
        if (IsOnline()) {
            mOwned.push_back(purchase);
            mHistory.push_back(purchase);
        }
        Answer("PayForProductFinished", purchase);
    }

    // `products` is a comma-separated list, whose details come first.
    void List(const std::string& products) {
        Value::List details;
        // Empty pieces are skipped: "a,,b" gives two details, and an empty list gives none,
        // leaving only the inventory to answer.
        for (const std::string& product : Text::Split(products, ',')) {
            if (!product.empty()) details.push_back(Value::Map{{"productId", product}, {"price", "0.99"}});
        }
        if (!details.empty()) Answer("QuerySkuDetailsResponse", details);
        Answer("QueryInventoryFinished", mOwned);
    }

    void ListHistory() { Answer("QueryInventoryHistoryFinished", mHistory); }

    // `info` is a purchase as it was answered, or its token.
    void Consume(const std::string& info) {
        const auto owned = std::ranges::find_if(mOwned, [&](const Value& purchase) {
            const std::string& token = purchase["purchaseToken"].AsText();
            // The quotes keep simulated-purchase-1 from matching inside simulated-purchase-12 when
            // `info` is a whole purchase.
            return info == token || Text::Contains(info, '"' + token + '"');
        });
        if (owned == mOwned.end()) {
            Answer("ConsumeFinished", Value::Map{{"error", "not owned"}});
        } else {
            Answer("ConsumeFinished", *owned);
            mOwned.erase(owned);
        }
    }

private:
    void RequireOpen() const {
        if (mListener.empty()) throw Error("billing has not been set up");
    }

    void Answer(const char* method, const Value& result) {
        RequireOpen();
        Note("billing", fmt::format("answering with {}", method));
        // Being offline replaces the result with an error, whatever the caller passed.
        SendLater(mListener, method, Json::Write(IsOnline() ? result : Value::Map{{"error", kNoNetwork}}));
    }

    std::string mListener;
    Value::List mOwned;
    Value::List mHistory;
};

}  // namespace

void AddBilling(engine::HostObject& activity) {
    using Arguments = Value::List;
    // The closures below share ownership, which keeps the store alive after this function returns.
    const auto store = std::make_shared<Store>();
    const auto billing = std::make_shared<engine::HostObject>("simulated billing");

    DefineAction(*billing, "QueryInventoryAsyc",
                 [store](const Arguments& args) { store->List(args.empty() ? "" : args[0].AsText()); });
    DefineAction(*billing, "QueryPurchaseHistoryAsync", [store](const Arguments&) { store->ListHistory(); });
    DefineAction(*billing, "ConsumeAsync",
                 [store](const Arguments& args) { store->Consume(args.at(0).AsText()); });

    DefineConstant(activity, "GetGooglePlayInstance", billing);
    // Gives the same object as GetGooglePlayInstance. A second call changes the listener and keeps
    // the purchases.
    activity.Define("InitGooglePlayIab", [store, billing](const Arguments& args) {
        store->Open(args.at(1).AsText());
        return billing;
    });
    DefineAction(activity, "PayForProduct",
                 [store](const Arguments& args) { store->Buy(args.at(0).AsText(), args.at(1).AsText()); });
}

}  // namespace felt::desktop
