#pragma once

#include "engine/base/Strings.h"

namespace kestrun {

/// The base of a record that is filled from the cells of one row of texts.
class BaseContent {
public:
    virtual ~BaseContent() = default;

    /// Throws unless the first cell is a whole number.
    virtual void FormatTxtData(const std::vector<std::string>& cells) { Id = ParseInt(cells.at(0)); }
    void FormatTxtData(std::string text) { key = std::move(text); }

    int Id = 0;
    std::string key;

protected:
    BaseContent() = default;
};

} // namespace kestrun
