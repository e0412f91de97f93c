#pragma once
// A vertical list of data items, one row of text each, in its layout box.
// Only the rows in view have a renderer (a label), made again as the list
// scrolls; a click on a row selects that item alone and sends CHANGE. The
// selection is a set of indices (several only when asked for).
//
// DataGrid is a list whose rows run across its visible columns.
#include "platform/Lifetime.h"
#include "platform/widgets/Group.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Scroller.h"

#include <map>
#include <memory>
#include <vector>

namespace platform {

// A data item of a list: any class that derives from it and says its row text.
class ListItem {
public:
    virtual ~ListItem() = default;
    virtual QString label() const = 0;
};
using ListItemPtr = std::shared_ptr<ListItem>;

class TextListItem : public ListItem {
public:
    explicit TextListItem(QString text) : text_(std::move(text)) {}
    QString label() const override { return text_; }

private:
    QString text_;
};

class ListControl : public Group {
public:
    static inline const QString CHANGE = QStringLiteral("change");
    static constexpr double kDefaultRowHeight = 40;

    ListControl();
    ~ListControl() override;

    const std::vector<ListItemPtr>& dataProvider() const { return items_; }
    // Clears the selection and scrolls back to the top.
    void setDataProvider(std::vector<ListItemPtr> items);
    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height);

    // -1 without a selection; the first selected index otherwise.
    int selectedIndex() const { return selected_.empty() ? -1 : selected_.front(); }
    // That item alone (out of range: none).
    void setSelectedIndex(int index);
    const std::vector<int>& selectedIndices() const { return selected_; }
    // Out-of-range indices are dropped; several only with allowMultipleSelection.
    void setSelectedIndices(std::vector<int> indices);
    std::vector<ListItemPtr> selectedItems() const;
    bool allowMultipleSelection = false;

    double verticalScrollPosition() const { return scroller_->scrollPosition(); }
    void setVerticalScrollPosition(double position) { scroller_->setScrollPosition(position); }
    double maxVerticalScrollPosition() const { return scroller_->maxScrollPosition(); }
    // The least scroll that shows the whole row of `index`.
    void scrollToIndex(int index);

    // Whether the row of `index` lies, at least partly, in view.
    bool isItemVisible(int index) const;
    // The node showing `index`, or null when that row is not displayed.
    DisplayObject* itemRenderer(int index) const;
    // A data grid's rows span its visible columns; a plain list's: 0.
    virtual double rowWidth() const { return 0; }

    Scroller& scroller() { return *scroller_; }

protected:
    void layoutChanged() override { refreshRows(); }
    // The text a row shows (a tree indents it).
    virtual QString rowText(int index) const;
    void refreshRows();

private:
    void clickedRow(int index);

    std::vector<ListItemPtr> items_;
    std::vector<int> selected_;
    double rowHeight_ = kDefaultRowHeight;
    std::shared_ptr<Scroller> scroller_;
    std::shared_ptr<Group> rows_;
    std::map<int, std::shared_ptr<Label>> renderers_;
    Lifetime lifetime_;
};

class DataGrid : public ListControl {
public:
    struct Column {
        QString headerText;
        double width = 100;
        bool visible = true;
    };
    std::vector<Column> columns;
    double rowWidth() const override;
};

}  // namespace platform
