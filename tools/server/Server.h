#pragma once

#include <string>

#include "server/GameProtocols.h"
#include "server/SocketServer.h"
#include "server/VersionRoutes.h"
#include "server/WebServer.h"

namespace felt::server {

// The game's back end on 127.0.0.1, serving from its construction to its end.
class Server {
public:
    struct Options {
        std::string signingKey;     // the app's `AppConst.wwwScretkey`
        std::string storageFolder;  // a storage root, as the packer writes it; none when empty
        int webPort = 0;            // 0 takes a free one
        int sessionPort = 0;        // for `Net`; likewise
        int socketPort = 0;         // for `NetworkManager`; likewise
        bool reportFrameRate = false;
        bool reportPing = false;
        UpdateTerms updates;
        std::string pictureFolder;  // served under /pictures/; none when empty
    };

    // A wrong signature is always refused, with status 403; a missing one only where it is required.
    enum class Signature { Required, Optional };

    // Throws when a port is taken.
    explicit Server(Options options);

    const Options& GetOptions() const { return mOptions; }
    WebServer& Web() { return mWeb; }

    // For the app's `Url`, `OSSROOT` and `AppConst.IpInfoUrl`.
    std::string ApiUrl() const { return mWeb.Url() + "/"; }
    std::string StorageUrl() const { return mWeb.Url() + "/storage"; }
    std::string IpInfoUrl() const { return mWeb.Url() + "/ip"; }

    int SessionPort() const { return mSession.Port(); }
    int SocketPort() const { return mScriptSocket.Port(); }

    // Answers the web API's requests whose parameter "a" is `action`, whatever their path. A later handler
    // replaces an earlier one.
    void OnAction(std::string action, Handler handler, Signature signature = Signature::Required);

private:
    const Options mOptions;
    SocketServer mSession{mOptions.sessionPort, AnswerSession};
    SocketServer mScriptSocket{mOptions.socketPort, AnswerScriptSocket};
    WebServer mWeb;  // last, so that it stops first: its handlers use the others
};

}  // namespace felt::server
