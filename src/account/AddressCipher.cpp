#include "account/AddressCipher.h"

#include <openssl/evp.h>

#include <memory>

namespace pelorin {
namespace {

/// As OpenSSL numbers them.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char *bytesOf(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

QByteArray crypt(const QByteArray &input, const QByteArray &key, Direction direction)
{
    const EVP_CIPHER *cipher = EVP_aes_128_ecb();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    if (!context || key.size() != EVP_CIPHER_key_length(cipher))
        return {};

    QByteArray output(input.size() + EVP_CIPHER_block_size(cipher), '\0');
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    int body = 0;
    int tail = 0;
    const bool succeeded =
        EVP_CipherInit_ex(context.get(), cipher, nullptr, bytesOf(key), nullptr, int(direction)) == 1
        && EVP_CipherUpdate(context.get(), out, &body, bytesOf(input), int(input.size())) == 1
        && EVP_CipherFinal_ex(context.get(), out + body, &tail) == 1;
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
