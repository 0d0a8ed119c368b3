#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrun {

/// What a column's cells must look like, such as "list(; fields(, key:materials int))?". docs/content.md lists the
/// forms. References are looked up in the running app's tables and content.
class CellForm {
public:
    /// Throws std::invalid_argument if `notation` is no form.
    explicit CellForm(std::string_view notation);

    /// What is wrong with the cell; empty if it fits.
    std::vector<std::string> Check(std::string_view cell, std::string_view rowKey = {}) const;

private:
    CellForm() = default;

    /// Takes one form from the front of `notation`.
    void Read(std::string_view& notation);
    std::vector<std::string> CheckPieces(std::string_view cell, std::string_view rowKey) const;
    /// What the cell should have been, or nothing if it is that.
    std::string Expectation(std::string_view cell, std::string_view rowKey) const;

    std::string kind;
    /// The words after colons, or the choices of "oneOf".
    std::vector<std::string> arguments;
    char separator = 0;
    std::vector<CellForm> pieces;
    bool mayBeEmpty = false;
};

} // namespace kestrun
