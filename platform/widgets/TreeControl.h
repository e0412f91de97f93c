#pragma once
// A tree: a list whose rows are the nodes of open branches, depth first,
// each indented by its depth. A tree may have no data at all (none given),
// which is not the same as an empty list of top-level nodes.
#include "platform/widgets/ListControl.h"

#include <optional>
#include <set>

namespace platform {

class TreeNode : public ListItem {
public:
    explicit TreeNode(QString text, std::vector<std::shared_ptr<TreeNode>> children = {})
        : text(std::move(text)), children(std::move(children))
    {
    }
    QString label() const override { return text; }
    bool isBranch() const { return !children.empty(); }

    QString text;
    std::vector<std::shared_ptr<TreeNode>> children;
};
using TreeNodePtr = std::shared_ptr<TreeNode>;

class TreeControl : public ListControl {
public:
    static constexpr double kIndent = 24;

    // The top-level nodes; none = no data.
    const std::optional<std::vector<TreeNodePtr>>& treeData() const { return roots_; }
    void setTreeData(std::optional<std::vector<TreeNodePtr>> roots);

    bool isItemOpen(const TreeNode* node) const { return open_.count(node) > 0; }
    void expandItem(const TreeNodePtr& node, bool open);
    // The node and every branch below it.
    void expandChildrenOf(const TreeNodePtr& node, bool open);

protected:
    QString rowText(int index) const override;

private:
    void rebuildRows();
    void addVisible(const TreeNodePtr& node, int depth, std::vector<ListItemPtr>& rows);

    std::optional<std::vector<TreeNodePtr>> roots_;
    std::set<const TreeNode*> open_;
    std::vector<int> depths_;
};

}  // namespace platform
