/*
 * Replaces text repeatedly until no match is left, and provides the recursive node search behind
 * the header's templates.
 */
#include "frame/extensions/MethodExtend.h"

#include "engine/base/Strings.h"

#include <stdexcept>

namespace kestrun {

std::string MethodExtend::ReplaceAll(std::string_view str, std::string_view from, std::string_view to) {
    if (Contains(to, from))
        throw std::invalid_argument("the replacing would never end");
    std::string text(str);
    // One pass can form new matches: replacing "aa" by "a" turns "aaaa" into "aa", then "a".
    while (Contains(text, from))
        text = kestrun::ReplaceAll(text, from, to);
    return text;
}

// A predicate that returns false throughout makes this a full walk, which is how components are
// collected.
Node* MethodExtend::Search(Ref<Node> go, const std::function<bool(Node&)>& matches) {
    if (!go)
        return nullptr;
    for (Node* child : go->Children()) {
        if (matches(*child))
            return child;
    }
    for (Node* child : go->Children()) {
        if (Node* found = Search(child, matches))
            return found;
    }
    return nullptr;
}

} // namespace kestrun
