#pragma once

/// The cipher in which the service sends the captcha page's address: AES-128 in ECB mode with PKCS#7
/// padding, as Base64. The key is a text of 16 bytes. Any failure gives the empty text.

#include <QString>

namespace pelorin {

QString encipherAddress(const QString &address, const QString &key);
QString decipherAddress(const QString &enciphered, const QString &key);

} // namespace pelorin
