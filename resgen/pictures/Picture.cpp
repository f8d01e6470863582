#include "resgen/pictures/Picture.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "assets/Catalogue.h"

namespace resgen::pictures {
namespace {

struct CatalogueEntry {
    std::string_view name;
    const char* extension;
    int width;
    int height;
};

#define RESGEN_CATALOGUE_ENTRY(name, extension, width, height) CatalogueEntry{#name, extension, width, height},
constexpr CatalogueEntry kCatalogue[] = {MATCHGAME_PICTURES(RESGEN_CATALOGUE_ENTRY)};
#undef RESGEN_CATALOGUE_ENTRY

const CatalogueEntry* EntryNamed(std::string_view name) {
    const auto found = std::ranges::find(kCatalogue, name, &CatalogueEntry::name);
    return found == std::end(kCatalogue) ? nullptr : found;
}

}  // namespace

std::optional<Picture> Catalogued(const Painter& painter) {
    const CatalogueEntry* entry = EntryNamed(painter.name);
    if (!entry) return std::nullopt;
    return Picture{QString::fromStdString(painter.name) + entry->extension, QSize(entry->width, entry->height),
                   painter.paint};
}

std::vector<std::string> CatalogueMismatches(const PainterList& painters) {
    std::map<std::string_view, int> paintersByName;
    std::vector<std::string> mismatches;
    for (const Painter& painter : painters) {
        if (!EntryNamed(painter.name)) mismatches.push_back(painter.name + ": no picture of the catalogue");
        if (++paintersByName[painter.name] == 2) mismatches.push_back(painter.name + ": painted twice");
    }
    for (const CatalogueEntry& entry : kCatalogue)
        if (!paintersByName.contains(entry.name)) mismatches.push_back(std::string(entry.name) + ": no painter");
    return mismatches;
}

}  // namespace resgen::pictures
