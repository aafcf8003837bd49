/*
 * Measures one ICMP round trip on a worker thread. The constructor starts Echo::Run through
 * std::async and shares the Echo with it; the worker stores the time there, while the Ping reads
 * it and may set the cancel flag. The futures live in Workers, which is cleared at shutdown. A
 * failure, even an exception, leaves the time at -1.
 */
#include "engine/web/Ping.h"

#include <arpa/inet.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <random>
#include <vector>

#include "base/Bytes.h"
#include "base/ScopeExit.h"
#include "engine/frame/FrameLoop.h"
#include "engine/system/Application.h"
#include "engine/web/Dns.h"

namespace felt::engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPatience = std::chrono::seconds(30);
constexpr int kPollMilliseconds = 50;
constexpr size_t kIcmpHeaderBytes = 8;

// The first kind needs the user's group to be allowed, the second a privilege.
int OpenIcmpSocket() {
    const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    return descriptor >= 0 ? descriptor : socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
}

bool Connect(int descriptor, const std::string& host) {
    // A failed look-up throws, and the exception ends in the worker's future, which nobody reads.
    // The connect below sends nothing; it fixes the peer for send and recv.
    const std::vector<std::string> addresses = Dns::Resolve(host);
    const auto address = std::find_if(addresses.begin(), addresses.end(), Dns::IsIPv4);
    sockaddr_in peer{.sin_family = AF_INET};
    return address != addresses.end() && inet_pton(AF_INET, address->c_str(), &peer.sin_addr) == 1 &&
           connect(descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0;
}

// A raw socket sees the answers to everybody's pings; the payload tells ours.
std::string RandomPayload() {
    std::random_device random;
    std::string payload;
    for (int i = 0; i < 4; ++i) Bytes::AppendBigEndian<uint32_t>(payload, random());
    return payload;
}

std::string EchoRequest(const std::string& payload) {
    // Type and code form the first word, 0x0800; checksum, identifier and sequence are still 0 and
    // add nothing. The payload's 16 bytes make whole pairs. If these sum to 0xFFFF, the total
    // 0x107FF folds to 0x0800 and the checksum is 0xF7FF.
    uint32_t sum = ICMP_ECHO << 8;
    for (size_t i = 0; i < payload.size(); i += 2) sum += Bytes::ReadBigEndian<uint16_t>(payload, i);
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);

    std::string packet = {ICMP_ECHO, 0};
    Bytes::AppendBigEndian<uint16_t>(packet, ~sum);
    packet.resize(kIcmpHeaderBytes);
    return packet + payload;
}

// Read from the end, because only a raw socket delivers the IP header in front.
bool ReceiveReply(int descriptor, const std::string& payload) {
    char buffer[256];
    const ssize_t count = recv(descriptor, buffer, sizeof buffer, MSG_DONTWAIT);
    // An error or an empty queue gives -1, taken here as an empty packet that matches nothing.
    const std::string_view packet(buffer, std::max<ssize_t>(count, 0));
    const size_t icmpBytes = kIcmpHeaderBytes + payload.size();
    // Pinging this machine, a raw socket may also see our own request, with the same payload, so
    // the type is tested too: 24 bytes from the end, at index 20 of a 44-byte packet.
    return packet.size() >= icmpBytes && packet.ends_with(payload) &&
           packet[packet.size() - icmpBytes] == ICMP_ECHOREPLY;
}

// Kept apart from the pings, so that dropping one never waits for a name look-up.
std::vector<std::future<void>>& Workers() {
    static std::vector<std::future<void>> workers = [] {
        FrameLoop::Subscribe(FrameLoop::Phase::Shutdown, [] { Workers().clear(); });
        return std::vector<std::future<void>>();
    }();
    // A future of std::async waits for its task when destroyed, so just the finished ones are
    // dropped here.
    std::erase_if(workers, [](const std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    return workers;
}

}  // namespace

struct Ping::Echo {
    std::atomic<int> milliseconds = -1;
    std::atomic<bool> cancelled = false;

    void Run(const std::string& address) {
        const int descriptor = OpenIcmpSocket();
        if (descriptor < 0) return;
        const ScopeExit closeSocket([descriptor] { close(descriptor); });
        if (!Connect(descriptor, address)) return;

        const std::string payload = RandomPayload();
        const std::string request = EchoRequest(payload);
        // Taken after the look-up, which must not count towards the trip.
        const auto sent = Clock::now();
        if (send(descriptor, request.data(), request.size(), 0) < 0) return;
        while (!cancelled && !Application::IsQuitting() && Clock::now() - sent < kPatience) {
            pollfd readable{descriptor, POLLIN};
            if (poll(&readable, 1, kPollMilliseconds) > 0 && ReceiveReply(descriptor, payload)) {
                // A trip of 0.4 ms rounds to 0, which still counts as done.
                milliseconds = std::chrono::round<std::chrono::milliseconds>(Clock::now() - sent).count();
                return;
            }
        }
    }
};

Ping::Ping(std::string address) : mEcho(std::make_shared<Echo>()) {
    // The worker holds its own reference to the Echo, so the Ping can die first. Without
    // launch::async the task could be deferred and would then never run.
    Workers().push_back(std::async(std::launch::async, &Echo::Run, mEcho, std::move(address)));
}

Ping::~Ping() {
    mEcho->cancelled = true;
}

int Ping::Time() const {
    return mEcho->milliseconds;
}

void Ping::Dispose() {
    mEcho->cancelled = true;
    MarkDead();
}

bool Ping::IsAllowed() {
    const int descriptor = OpenIcmpSocket();
    return descriptor >= 0 && close(descriptor) == 0;
}

}  // namespace felt::engine
