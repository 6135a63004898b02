#pragma once

#include <string>
#include <string_view>

namespace pelto::base {

// A short fingerprint of some bytes (64-bit FNV-1a as 16 hexadecimal
// digits): a suspended game notes the one of its class file, and a class
// file changed since then is noticed. Not a defence against anyone.
std::string digestOf(std::string_view bytes);

}  // namespace pelto::base
