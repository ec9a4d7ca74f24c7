/*
 * Parses the whole text with pugixml, finds the named root and returns the first matching child's
 * text; a parse failure or a missing root fills the error instead.
 */
#include "engine/xml/XmlChildText.h"

#include <pugixml.hpp>

namespace engine {

XmlLookup XmlChildText(const std::string& xml, const std::string& rootName, const std::string& key) {
    XmlLookup lookup;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        lookup.error = std::string("not well-formed XML: ") + parsed.description() + " at byte " +
                       std::to_string(parsed.offset);
        return lookup;
    }
    const pugi::xml_node root = document.child(rootName.c_str());
    if (!root) {
        lookup.error = "no element \"" + rootName + "\"";
        return lookup;
    }
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || key != child.name()) continue;
        // The text is empty for a child without any, so that reads the same as an absent child.
        lookup.value = child.text().get();
        return lookup;
    }
    return lookup;
}

}  // namespace engine
