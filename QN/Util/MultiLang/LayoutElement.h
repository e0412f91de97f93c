#pragma once
// A declared screen layout as the catalogue translates it: a tree of elements,
// each with an id, a type, its property values and its declared children (or,
// for a data grid, its columns).
#include <QString>
#include <QVariantMap>
#include <optional>
#include <vector>

namespace QN {

struct LayoutElement {
    enum class Kind {
        Control,
        DataGridColumn,  // a column of either data-grid kind: never translated, nor anything below it
    };

    QString id;
    QString type;
    Kind kind = Kind::Control;
    // None when the element exposes no property map (it is then reported and skipped).
    std::optional<QVariantMap> properties = QVariantMap();
    std::vector<LayoutElement> children;
    std::vector<LayoutElement> gridColumns;
    // A plain multi-line text control: its "text" turns "#RET#" into line feeds.
    bool plainMultiLineText = false;
};

}  // namespace QN
