#include "catalogue/ItemData.h"

#include <utility>

ItemData::ItemData(std::string name, mainDBTypes::Collection_ collection, double price,
                   std::vector<std::string> stickers, std::vector<std::string> charm, int32_t pattern, bool stattrack)
    : info{std::move(name), collection, std::move(stickers), std::move(charm), pattern, stattrack}, price(price) {}
