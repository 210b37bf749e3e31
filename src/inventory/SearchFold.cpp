/*
 * Brings names and the typed term to one form, so that a plain byte search decides a match.
 * NameMatches folds the name but not the term, so callers pass it what SearchTerm returned.
 */
#include "inventory/SearchFold.h"

#include "catalogue/UpperCase.h"

namespace {

// Ё is D0 81 in UTF-8, Е is D0 95 (both capitals, after UpperCase).
constexpr char Lead = static_cast<char>(0xD0);
constexpr char Yo = static_cast<char>(0x81);
constexpr char Ye = static_cast<char>(0x95);

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string FoldForSearch(std::string_view text) {
    std::string folded = UpperCase(std::string(text));
    // Both letters share their first byte, so only the second is replaced and the length stays the
    // same.
    for (size_t i = 0; i + 1 < folded.size(); ++i)
        if (folded[i] == Lead && folded[i + 1] == Yo) folded[++i] = Ye;
    return folded;
}

std::string SearchTerm(std::string_view typed) { return FoldForSearch(Trimmed(typed)); }

bool NameMatches(std::string_view name, std::string_view foldedTerm) {
    return foldedTerm.empty() || FoldForSearch(name).find(foldedTerm) != std::string::npos;
}
