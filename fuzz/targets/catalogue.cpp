// The catalogue loader and, for what loads, the content validator: neither may crash, hang or leak
// on any document, and a failed load leaves the target untouched.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/ContentValidator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = fuzzsupport::QuietLog();
    (void)quiet;
    CatalogueData catalogue;
    catalogue.caseDB_.resize(1);
    catalogue.caseDB_[0].name = "untouched";
    std::vector<std::string> errors;
    if (CatalogueLoader::LoadText({reinterpret_cast<const char*>(data), size}, catalogue, errors)) {
        fuzzsupport::Require(errors.empty(), "a clean load reports no errors");
        ContentValidator::Validate(catalogue);
    } else {
        fuzzsupport::Require(!errors.empty(), "a failed load says why");
        fuzzsupport::Require(catalogue.caseDB_.size() == 1 && catalogue.caseDB_[0].name == "untouched",
                             "a failed load changes nothing");
    }
    return 0;
}
