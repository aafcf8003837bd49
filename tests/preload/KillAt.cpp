// Preloaded into a program that a test runs, kills it at one exact step of its file work rather than at a
// moment that a race picks: the Nth rename or removal whose target has a given file name, just before it
// or just after. Set by the environment:
//
//     FELT_KILL_FILE=1ver.txt FELT_KILL_AT=2 FELT_KILL_WHEN=before (or after)

#include <dlfcn.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<int> sSeen = 0;

bool IsAfter() {
    const char* when = std::getenv("FELT_KILL_WHEN");
    return when && std::strcmp(when, "after") == 0;
}

// True when this call is the one to die at.
bool IsTheOne(const char* path) {
    const char* file = std::getenv("FELT_KILL_FILE");
    const char* at = std::getenv("FELT_KILL_AT");
    if (!file || !at || !path) return false;
    const char* slash = std::strrchr(path, '/');
    if (std::strcmp(slash ? slash + 1 : path, file) != 0) return false;
    return ++sSeen == std::atoi(at);
}

template <class Function, class... Args>
int Around(const char* name, const char* target, Args... args) {
    static const auto real = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
    const bool dies = IsTheOne(target);
    if (dies && !IsAfter()) raise(SIGKILL);
    const int result = real(args...);
    if (dies) raise(SIGKILL);
    return result;
}

}  // namespace

extern "C" {

int rename(const char* from, const char* to) {
    return Around<int(const char*, const char*)>("rename", to, from, to);
}

int unlink(const char* path) {
    return Around<int(const char*)>("unlink", path, path);
}

int remove(const char* path) {
    return Around<int(const char*)>("remove", path, path);
}

}  // extern "C"
