/*
 * Keeps cells under a parent for reuse. `Provide` finds those marked with the wanted kind,
 * instantiates what is lacking and deactivates the surplus, which stays there for a later, longer
 * list.
 */
#include "engine/ui/FillCells.h"

#include "engine/scene/Templates.h"

namespace kestrun {
namespace {

/// Tells a list's cells from its other children, such as a heading or cells of another kind.
class CellMark final : public Component {
public:
    // Lets the cells in a copied list be recognised and reused as well.
    void CopyState(const Component& original) override { kind = static_cast<const CellMark&>(original).kind; }

    std::string kind;
};

REGISTER_CLASS(CellMark);

template <class Source>
std::vector<Ref<Node>> Provide(Node& parent, const Source& source, std::string_view kind, std::size_t count) {
    std::vector<Ref<Node>> cells;
    for (Node* child : parent.Children()) {
        if (const auto* mark = child->TryGet<CellMark>(); mark && mark->kind == kind && !child->IsDoomed())
            cells.push_back(child);
    }
    while (cells.size() < count) {
        Node& cell = Instantiate(source, parent);
        cell.GetOrAdd<CellMark>().kind = kind;
        cells.push_back(cell);
    }
    // This also wakes copies made from a prototype that `MakeCells` has hidden.
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i]->SetActive(i < count);
    cells.resize(count);
    return cells;
}

} // namespace

std::vector<Ref<Node>> MakeCells(Ref<Node> parent, Node& prototype, std::size_t count) {
    prototype.SetActive(false);
    // The name is the kind, so different prototypes under one parent need different names.
    return Provide(*parent, prototype, prototype.name, count);
}

std::vector<Ref<Node>> MakeCells(Ref<Node> parent, std::string_view templatePath, std::size_t count) {
    return Provide(*parent, templatePath, templatePath, count);
}

} // namespace kestrun
