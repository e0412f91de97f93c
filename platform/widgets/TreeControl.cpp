/*
 * Flattens the open part of a tree into the rows of the list. setTreeData, expandItem and
 * expandChildrenOf change the roots or the set of open nodes, then call rebuildRows, which walks
 * the tree through addVisible. depths_ is filled in step with the rows, and rowText reads it by
 * row index to indent.
 */
#include "platform/widgets/TreeControl.h"

namespace platform {

void TreeControl::setTreeData(std::optional<std::vector<TreeNodePtr>> roots)
{
    roots_ = std::move(roots);
    // The set holds bare pointers, so it must not outlive the old nodes: a new node at a reused
    // address would count as open.
    open_.clear();
    rebuildRows();
}

void TreeControl::expandItem(const TreeNodePtr& node, bool open)
{
    if (!node || !node->isBranch()) return;
    if (open) open_.insert(node.get());
    else open_.erase(node.get());
    rebuildRows();
}

void TreeControl::expandChildrenOf(const TreeNodePtr& node, bool open)
{
    if (!node) return;
    std::vector<TreeNodePtr> pending{node};
    while (!pending.empty()) {
        TreeNodePtr n = pending.back();
        pending.pop_back();
        if (!n || !n->isBranch()) continue;
        if (open) open_.insert(n.get());
        else open_.erase(n.get());
        pending.insert(pending.end(), n->children.begin(), n->children.end());
    }
    rebuildRows();
}

void TreeControl::addVisible(const TreeNodePtr& node, int depth, std::vector<ListItemPtr>& rows)
{
    if (!node) return;
    rows.push_back(node);
    depths_.push_back(depth);
    // A node stays in the set while its parent is closed, so reopening the parent shows it open
    // again.
    if (isItemOpen(node.get()))
        for (const TreeNodePtr& child : node->children) addVisible(child, depth + 1, rows);
}

void TreeControl::rebuildRows()
{
    std::vector<ListItemPtr> rows;
    depths_.clear();
    if (roots_)
        for (const TreeNodePtr& root : *roots_) addVisible(root, 0, rows);
    const double keep = verticalScrollPosition();
    setDataProvider(std::move(rows));
    setVerticalScrollPosition(keep);
}

QString TreeControl::rowText(int index) const
{
    const QString text = ListControl::rowText(index);
    const int depth = index < static_cast<int>(depths_.size()) ? depths_[index] : 0;
    return QString(depth * 4, QLatin1Char(' ')) + text;
}

}  // namespace platform
