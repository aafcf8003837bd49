#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the two game sockets answer; each function is a SocketServer::Protocol.
namespace felt::server {

// Answered with two different cards, each suit × 16 + rank: {"cards":[17,45]}.
constexpr int32_t kDealAction = 3001;

// For Net: deals cards, and echoes heartbeats and every other request.
std::string AnswerSession(std::string_view& stream);

// For NetworkManager: echoes every message.
std::string AnswerScriptSocket(std::string_view& stream);

}  // namespace felt::server
