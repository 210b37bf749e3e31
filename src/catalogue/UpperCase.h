#pragma once
// Names and rarities in capitals, as the overview's name line and the case screen's title show them.
// ASCII and Russian letters change; the bytes of other UTF-8 characters pass through untouched.
#include <string>

std::string UpperCase(std::string text);
