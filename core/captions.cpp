#include "core/captions.h"

namespace core {

const std::string& SectionNumeral(int section) {
    static const std::string numerals[6] = {"", "Ⅰ", "Ⅱ", "Ⅲ", "Ⅰ'", "Ⅲ'"};
    return numerals[section >= 1 && section <= 5 ? section : 0];
}

}  // namespace core
