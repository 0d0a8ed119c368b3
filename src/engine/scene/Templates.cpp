/*
 * Turns parsed XML into live node trees in two stages. The first handles elements alone: Include
 * merges a template's root with the element that uses it, and Expand resolves tags, styles and
 * `if`s downwards until, data elements aside, only nodes and component classes are left; the
 * result is cached by path. The second makes nodes with unbound components, from such elements in
 * Build or from live nodes in BuildCopy. Finish must follow either: it binds the tree, copies live
 * state, rejects unread attributes and then lets the components run.
 */
#include "engine/scene/Templates.h"

#include "engine/base/Strings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Theme.h"

#include <stdexcept>

#include <fmt/format.h>

namespace kestrun {
namespace {

constexpr std::string_view parameterPrefix = "param.";
constexpr int maxIncludeDepth = 64;

std::string FileOf(std::string_view path) {
    return fmt::format("{}.xml", path);
}

[[noreturn]] void Fail(const Element& element, std::string_view message) {
    throw std::runtime_error(fmt::format("{}: {}", element.where, message));
}

// Goes through values at every depth, but leaves attribute names and tags alone.
void Substitute(Element& element, const std::string& marker, const std::string& value) {
    for (auto& attribute : element.attributes)
        attribute.value = ReplaceAll(attribute.value, marker, value);
    for (Element& child : element.children)
        Substitute(child, marker, value);
}

// Takes each declaration out of the root and its argument out of the use, so that Include does not
// go on to set the argument as a plain attribute. With `param.title="Shop"`, a use with
// `title="Bag"` turns "$title" into "Bag". Names are gathered first because taking changes the
// list being walked.
void ApplyParameters(Element& root, Element& use) {
    std::vector<std::string> names;
    for (const auto& attribute : root.attributes) {
        if (attribute.name.starts_with(parameterPrefix))
            names.push_back(attribute.name.substr(parameterPrefix.size()));
    }
    // The longest first, or "$icon" would eat the start of "$iconSize".
    std::ranges::sort(names, std::greater(), &std::string::size);
    for (const std::string& name : names) {
        const std::string fallback = root.Take(fmt::format("{}{}", parameterPrefix, name));
        // The text put in here is searched again for the names still to come.
        Substitute(root, '$' + name, use.Find(name) ? use.Take(name) : fallback);
    }
}

Element* FindById(Element& element, std::string_view id) {
    for (Element& child : element.children) {
        if (Element* found = child.Get("id") == id ? &child : FindById(child, id))
            return found;
    }
    return nullptr;
}

// For `row.icon` this finds `row` below the root and sets `icon` on it. If no element has that id,
// the full dotted name is set on the root itself. That matters for pieces not yet expanded:
// `ok.label.text` leaves `label.text` on `ok`, and expanding `ok` then carries it on to `label`.
void Override(Element& root, std::string_view name, const std::string& value) {
    const auto dot = name.find('.');
    if (Element* inner = dot == name.npos ? nullptr : FindById(root, name.substr(0, dot)))
        Override(*inner, name.substr(dot + 1), value);
    else
        root.Set(name, name == "class" || name == "style" ? root.Get(name) + ' ' + value : value);
}

/// Replaces each slot by the guests that ask for it, and takes those out of `guests`.
void FillSlots(Element& element, std::vector<Element>& guests) {
    // The old list is moved out, so that the loop can walk it while the new one grows.
    for (Element& child : std::exchange(element.children, {})) {
        if (child.tag != "Slot") {
            FillSlots(child, guests);
            element.children.push_back(std::move(child));
            continue;
        }
        // Guests that do not match go back in their old order for later slots. The slot itself
        // goes, even when no guest asks for it.
        for (Element& guest : std::exchange(guests, {})) {
            const bool belongsHere = !guest.IsData() && guest.Get("slot") == child.Get("name");
            if (belongsHere)
                guest.Take("slot");
            (belongsHere ? element.children : guests).push_back(std::move(guest));
        }
    }
}

// Takes the `if` away, or it would later count as an attribute that nothing reads. Without an `if`
// the element stays.
bool IsLeftOut(Element& element) {
    if (!element.Find("if"))
        return false;
    const std::string condition = element.Take("if");
    return condition.empty() || condition == "false";
}

void ForgetReads(Element& element) {
    for (auto& attribute : element.attributes)
        attribute.wasRead = false;
}

// An attribute that is not given leaves the node's own default in place.
void ReadNodeAttributes(Node& node, const Element& element) {
    const Binder values(node, &element);
    if (Vec2 position; values.Value("position", position))
        node.SetPosition(position);
    if (float rotation = 0; values.Value("rotation", rotation))
        node.SetRotation(rotation);
    if (Vec2 scale; values.Value("scale", scale))
        node.SetScale(scale);
    if (bool active = true; values.Value("active", active))
        node.SetActive(active);
    if (std::string layer; values.Value("physicsLayer", layer))
        node.layer = Use<Scene>().LayerId(layer);
    values.Value("tag", node.tag);
}

/// Adds the element's place to a failure.
template <class Function>
void AtElement(const Element* element, Function work) {
    // Build and Bind visit children outside this, so a child's failure does not collect the places
    // of its parents too. A node that no template made has no element, and its failure passes
    // unchanged.
    try {
        work();
    } catch (const std::exception& failure) {
        if (!element)
            throw;
        Fail(*element, failure.what());
    }
}

} // namespace

bool Templates::Exists(std::string_view path) const {
    return parsed.contains(path) || Use<Resources>().Exists(FileOf(path));
}

Node& Templates::Instantiate(std::string_view path, Ref<Node> parent) {
    auto found = expanded.find(path);
    if (found == expanded.end()) {
        Element root = Include(path, {});
        // "Scenes/Town" gives "Town". Without a slash, `rfind` gives `npos`, and adding 1 wraps it
        // to 0, so the whole path is the name.
        if (!root.Find("id"))
            root.Set("id", std::string(path.substr(path.rfind('/') + 1)));
        found = expanded.emplace(path, std::make_shared<Element>(Expand(std::move(root), 0))).first;
    }
    return Finish(Build(found->second, parent), nullptr);
}

Node& Templates::Copy(const Node& original, Ref<Node> parent) {
    return Finish(BuildCopy(original, parent), &original);
}

const Element& Templates::Parsed(std::string_view path) {
    auto found = parsed.find(path);
    if (found == parsed.end()) {
        const std::string file = FileOf(path);
        found =
            parsed.emplace(path, std::make_shared<Element>(Element::Parse(Use<Resources>().Read(file), file))).first;
    }
    return *found->second;
}

Element Templates::Expand(Element element, int depth) {
    if (element.IsData())
        return element;
    // The depth counts levels of children as well as includes, so a cycle that runs through a
    // child also ends here.
    if (depth > maxIncludeDepth)
        Fail(element, "the template includes itself");
    // As a piece goes before a class, the root of a piece cannot be the class that it is named
    // after: it would include itself.
    if (element.tag != "Node" && (!ClassRegistry::Contains(element.tag) || Exists("Pieces/" + element.tag))) {
        const std::string path = element.tag == "Include" ? element.Take("template") : "Pieces/" + element.tag;
        if (!Exists(path))
            Fail(element, fmt::format("<{}> is no class, and there is no template \"{}\"", element.tag, path));
        return Expand(Include(path, std::move(element)), depth + 1);
    }
    // Only reads made while binding should count, not those made while expanding. This has to come
    // before the theme, which marks what it adds as read.
    ForgetReads(element);
    Use<Theme>().Apply(element);
    for (Element& child : std::exchange(element.children, {})) {
        // Tested before expanding, so the templates of a left-out child are not even looked up.
        if (!IsLeftOut(child))
            element.children.push_back(Expand(std::move(child), depth + 1));
    }
    return element;
}

Element Templates::Include(std::string_view path, Element use) {
    // A copy, because the parsed element is kept for further uses. Parameters go in before the
    // overrides and guests arrive, so a "$" in those is not taken for a parameter of this
    // template.
    Element root = Parsed(path);
    ApplyParameters(root, use);
    for (const auto& attribute : use.attributes)
        Override(root, attribute.name, attribute.value);
    FillSlots(root, use.children);
    std::ranges::move(use.children, std::back_inserter(root.children));
    // Failures then point to the place of use rather than into the template.
    if (!use.where.empty())
        root.where = use.where;
    return root;
}

Node& Templates::Build(const std::shared_ptr<const Element>& element, Ref<Node> parent) {
    Node& node = Node::Create(element->Get("id", element->tag), parent);
    node.underConstruction = true;
    node.source = element;
    try {
        AtElement(element.get(), [&] {
            ReadNodeAttributes(node, *element);
            if (element->tag != "Node")
                node.Attach(ClassRegistry::Make<Component>(element->tag));
            for (const std::string& name : SplitWords(element->Get("class")))
                node.Attach(ClassRegistry::Make<Component>(name));
        });
        for (const Element& child : element->children) {
            // The pointer is to the child but shares ownership of the whole expanded tree. Nothing
            // is copied, and all instances have the same `source` for the same element, which
            // CopyStates relies on.
            if (!child.IsData())
                Build({element, &child}, node);
        }
    } catch (...) {
        // Destruction waits for the frame's end, so the unfinished node is switched off until
        // then.
        node.SetActive(false);
        node.Destroy();
        throw;
    }
    return node;
}

Node& Templates::BuildCopy(const Node& original, Ref<Node> parent) {
    // Taken before the copy is created: if the parent is the original itself, the copy joins its
    // children and would otherwise be copied in turn.
    const std::vector<Node*> children = original.children;
    Node& node = Node::Create(original.name, parent);
    node.underConstruction = true;
    node.source = original.source;
    node.tag = original.tag;
    node.layer = original.layer;
    node.position = original.position;
    node.rotation = original.rotation;
    node.scale = original.scale;
    node.SetActive(original.activeSelf);
    for (const auto& component : original.components) {
        // A component whose class is not registered has no name here, and is passed over.
        if (const std::string_view name = ClassRegistry::NameOf(typeid(*component)); !name.empty())
            node.Attach(ClassRegistry::Make<Component>(name));
    }
    for (const Node* child : children) {
        // What a component made for itself, rather than from a template, its copy makes again.
        if (!child->doomed && (child->source || !original.source))
            BuildCopy(*child, node);
    }
    return node;
}

// Children come first, so a component finds them bound. The child list is copied and the
// components are counted anew each round, so that a Bind may add to both; a component appended
// meanwhile is bound in the same loop.
void Templates::Bind(Node& node) {
    for (Node* child : std::vector(node.children))
        Bind(*child);
    AtElement(node.source.get(), [&node] {
        Binder binder(node, node.source.get());
        for (std::size_t i = 0; i < node.components.size(); ++i) {
            node.components[i]->BindBase(binder);
            node.components[i]->Bind(binder);
        }
    });
}

void Templates::CopyStates(Node& node, const Node& original) {
    for (const auto& component : node.components) {
        for (const auto& model : original.components) {
            if (typeid(*model) == typeid(*component))
                component->CopyState(*model);
        }
    }
    // Pairs children in order by their element. If the original has a, x and c, and x is doomed,
    // the copy has a and c: x is skipped without moving `next`, and c meets the second child.
    std::size_t next = 0;
    for (const Node* child : original.children) {
        if (next < node.children.size() && !child->doomed && node.children[next]->source == child->source)
            CopyStates(*node.children[next++], *child);
    }
}

Node& Templates::Finish(Node& root, const Node* original) {
    try {
        Bind(root);
        if (original)
            CopyStates(root, *original);
        root.Visit([](Node& node) {
            if (!node.source)
                return;
            for (const auto& attribute : node.source->attributes) {
                if (!attribute.wasRead)
                    Fail(*node.source, fmt::format("nothing reads the attribute \"{}\"", attribute.name));
            }
        });
    } catch (...) {
        root.SetActive(false);
        root.Destroy();
        throw;
    }
    // The flag falls on all nodes before the first component is synchronised, so that no hook
    // meets a part still under construction.
    root.Visit([](Node& node) { node.underConstruction = false; });
    root.SyncComponents();
    return root;
}

} // namespace kestrun
