#pragma once

#include <memory>
#include <string>

#include "base/Object.h"

namespace felt::engine {

// One ICMP echo to an IPv4 address or a host name, sent off the main thread when the object is made. It
// never finishes when the host is unknown or silent, or when the system allows this user no ICMP socket.
// Main thread only.
class Ping : public Object {
public:
    explicit Ping(std::string address);
    ~Ping() override;

    bool IsDone() const { return Time() >= 0; }

    // The round trip in milliseconds; -1 until it is done.
    int Time() const;

    // Stops waiting for the answer.
    void Dispose();

    // Whether the system lets this user ping at all.
    static bool IsAllowed();

private:
    struct Echo;
    std::shared_ptr<Echo> mEcho;
};

}  // namespace felt::engine
