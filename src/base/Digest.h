#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace felt {

// A digest of bytes that arrive in pieces. Every digest here is lower-case hexadecimal.
class Digest {
public:
    enum class Kind { Md5, Sha1 };

    explicit Digest(Kind kind);

    void Add(std::string_view bytes);
    std::string Finish();

    static std::string Md5(std::string_view bytes);
    static std::string Sha1(std::string_view bytes);

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> mContext;
};

namespace MD5Utils {

inline std::string Encrypt(std::string_view buffer) {
    return Digest::Md5(buffer);
}

}  // namespace MD5Utils

}  // namespace felt
