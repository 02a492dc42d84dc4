/*
 * Turns plain JSON text into a library tree by way of the balance document, and takes such trees
 * apart cheaply. A text the document refuses yields nullopt rather than an exception here.
 */
#include "game/Configs/QuickJsonParser.h"

#include <string>

#include "game/Configs/BalanceDocument.h"

namespace Velto::Runeclash::Data {

namespace {

using json = nlohmann::json;

static_assert(QuickJsonParser::kMaxDepth == BalanceDocument::kMaxDepth);

void ClearFromLeaves(json& value, int depth) {
    if (depth > QuickJsonParser::kMaxDepth) {
        return;
    }
    if (value.is_array()) {
        auto& elements = value.get_ref<json::array_t&>();
        for (json& element : elements) {
            ClearFromLeaves(element, depth + 1);
        }
        // The children are already empty, so destroying them here finds no nested values to move
        // onto the library's stack, except below the depth limit.
        elements.clear();
    } else if (value.is_object()) {
        auto& members = value.get_ref<json::object_t&>();
        for (auto& member : members) {
            ClearFromLeaves(member.second, depth + 1);
        }
        members.clear();
    }
}

}  // namespace

void QuickJsonParser::Release(nlohmann::json& value) {
    ClearFromLeaves(value, 0);
    value = nullptr;
}

std::optional<nlohmann::json> QuickJsonParser::TryParse(std::string_view text) {
    const auto document = BalanceDocument::TryParsePlain(std::string(text));
    if (document == nullptr) {
        return std::nullopt;
    }
    return document->Root().ToJson();
}

}  // namespace Velto::Runeclash::Data
