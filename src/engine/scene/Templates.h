#pragma once

#include "engine/app/App.h"
#include "engine/scene/Node.h"

#include <map>

namespace kestrun {

/// Makes nodes from XML templates, which it reads once and keeps.
///
/// An element is a node. Its tag is "Node" or a registered component class; `class` lists further components, and all
/// of them read the same attributes. The node's own are `id` (its name), `active`, `position`, `rotation`, `scale`,
/// `tag` and `physicsLayer`. An attribute that nothing reads is an error.
///
/// `<Include template="path"/>` stands for the root of another template, and any other tag for the template
/// "Pieces/<tag>", which also goes before a class of that name. The including element's attributes replace the root's
/// (`class` and `style` are added to them), and `someId.attribute` replaces one further in. Its children go to the
/// `<Slot/>`, or by `slot="name"` to the
/// `<Slot name="name"/>`, or else to the end of the root. A root declares parameters as `param.title="default"`; an
/// attribute uses one as "$title". An element whose `if` is empty or "false" is left out.
class Templates final : public Service {
public:
    bool Exists(std::string_view path) const;
    Node& Instantiate(std::string_view path, Ref<Node> parent);
    Node& Copy(const Node& original, Ref<Node> parent);

private:
    const Element& Parsed(std::string_view path);
    Element Expand(Element element, int depth);
    Element Include(std::string_view path, Element use);
    static Node& Build(const std::shared_ptr<const Element>& element, Ref<Node> parent);
    static Node& BuildCopy(const Node& original, Ref<Node> parent);
    static void Bind(Node& node);
    static Node& Finish(Node& root, const Node* original);
    static void CopyStates(Node& node, const Node& original);

    std::map<std::string, std::shared_ptr<const Element>, std::less<>> parsed;
    std::map<std::string, std::shared_ptr<const Element>, std::less<>> expanded;
};

/// Makes the template at this resource path (without ".xml"). Hooks run once the whole of it is bound.
inline Node& Instantiate(std::string_view path, Ref<Node> parent = {}) {
    return Use<Templates>().Instantiate(path, parent);
}

/// Copies a live node, with its name and active flag. References inside the copy point into the copy.
inline Node& Instantiate(const Node& original, Ref<Node> parent = {}) {
    return Use<Templates>().Copy(original, parent);
}

} // namespace kestrun
