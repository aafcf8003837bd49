#include "base/Digest.h"

#include <openssl/evp.h>

#include "base/Bytes.h"

namespace felt {
namespace {

std::string DigestOf(Digest::Kind kind, std::string_view bytes) {
    Digest digest(kind);
    digest.Add(bytes);
    return digest.Finish();
}

}  // namespace

Digest::Digest(Kind kind) : mContext(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    if (!mContext ||
        !EVP_DigestInit_ex(mContext.get(), kind == Kind::Md5 ? EVP_md5() : EVP_sha1(), nullptr)) {
        throw Error("the digest is not available");
    }
}

void Digest::Add(std::string_view bytes) {
    EVP_DigestUpdate(mContext.get(), bytes.data(), bytes.size());
}

std::string Digest::Finish() {
    char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_DigestFinal_ex(mContext.get(), reinterpret_cast<unsigned char*>(digest), &size);
    return Bytes::ToHex({digest, size});
}

std::string Digest::Md5(std::string_view bytes) {
    return DigestOf(Kind::Md5, bytes);
}

std::string Digest::Sha1(std::string_view bytes) {
    return DigestOf(Kind::Sha1, bytes);
}

}  // namespace felt
