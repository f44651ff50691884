// Standard Base64 (RFC 4648 alphabet, '=' padding), as share links carry the account id.
#pragma once

#include <string>

std::string base64Encode(const std::string& bytes);
