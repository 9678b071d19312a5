#include "account/AddressCipher.h"

#include <QLibrary>

#include <openssl/evp.h>
#include <openssl/opensslv.h>

#include <memory>
#include <optional>
#include <type_traits>

namespace pelorin {
namespace {

/// As OpenSSL numbers them.
enum class Direction { Decrypt = 0, Encrypt = 1 };

/// What the cipher takes of OpenSSL, which is loaded when a captcha first needs it: a launch that linked it
/// would hold its tables and relocations for the whole run.
struct Crypto {
    decltype(&EVP_aes_128_ecb) aes128Ecb = nullptr;
    decltype(&EVP_CIPHER_get_key_length) keyLength = nullptr;
    decltype(&EVP_CIPHER_get_block_size) blockSize = nullptr;
    decltype(&EVP_CIPHER_CTX_new) newContext = nullptr;
    decltype(&EVP_CIPHER_CTX_free) freeContext = nullptr;
    decltype(&EVP_CipherInit_ex) init = nullptr;
    decltype(&EVP_CipherUpdate) update = nullptr;
    decltype(&EVP_CipherFinal_ex) final = nullptr;
};

/// No value when the library or one of its functions is missing.
const Crypto *crypto()
{
    static const std::optional<Crypto> loaded = []() -> std::optional<Crypto> {
        // The library stays loaded.
        QLibrary library("crypto", OPENSSL_VERSION_MAJOR);
        if (!library.load())
            return std::nullopt;
        Crypto functions;
        const auto take = [&](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            return function != nullptr;
        };
        if (take(functions.aes128Ecb, "EVP_aes_128_ecb")
            && take(functions.keyLength, "EVP_CIPHER_get_key_length")
            && take(functions.blockSize, "EVP_CIPHER_get_block_size")
            && take(functions.newContext, "EVP_CIPHER_CTX_new")
            && take(functions.freeContext, "EVP_CIPHER_CTX_free") && take(functions.init, "EVP_CipherInit_ex")
            && take(functions.update, "EVP_CipherUpdate") && take(functions.final, "EVP_CipherFinal_ex"))
            return functions;
        return std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

const unsigned char *bytesOf(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

QByteArray crypt(const QByteArray &input, const QByteArray &key, Direction direction)
{
    const Crypto *ssl = crypto();
    if (!ssl)
        return {};
    const EVP_CIPHER *cipher = ssl->aes128Ecb();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(ssl->newContext(),
                                                                                  ssl->freeContext);
    if (!context || key.size() != ssl->keyLength(cipher))
        return {};

    QByteArray output(input.size() + ssl->blockSize(cipher), '\0');
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    int body = 0;
    int tail = 0;
    const bool succeeded =
        ssl->init(context.get(), cipher, nullptr, bytesOf(key), nullptr, int(direction)) == 1
        && ssl->update(context.get(), out, &body, bytesOf(input), int(input.size())) == 1
        && ssl->final(context.get(), out + body, &tail) == 1;
    return succeeded ? output.first(body + tail) : QByteArray();
}

} // namespace

QString encipherAddress(const QString &address, const QString &key)
{
    return QString::fromLatin1(crypt(address.toUtf8(), key.toUtf8(), Direction::Encrypt).toBase64());
}

QString decipherAddress(const QString &enciphered, const QString &key)
{
    const auto bytes =
        QByteArray::fromBase64Encoding(enciphered.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return bytes ? QString::fromUtf8(crypt(*bytes, key.toUtf8(), Direction::Decrypt)) : QString();
}

} // namespace pelorin
