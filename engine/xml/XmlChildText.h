#pragma once
#include <string>

namespace engine {

struct XmlLookup {
    std::string value;
    std::string error;  // why the text could not be read; empty when it could
};

// The inner text of the first child element named `key` of the document's element `rootName`,
// in document order; empty when there is none. Other kinds of nodes under the root are passed over.
XmlLookup XmlChildText(const std::string& xml, const std::string& rootName, const std::string& key);

}  // namespace engine
