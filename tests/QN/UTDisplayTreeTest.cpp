// The display-tree helpers of the utilities over a small tree:
// root > panel > (box > label, button), root > other.
#include "QN/Util/UT.h"
#include "platform/Diagnostics.h"
#include "platform/display/Shape.h"

#include <gtest/gtest.h>

using platform::DisplayContainer;
using platform::Shape;
using QN::UT;

namespace {
// An empty subclass gives the searches by type one node that differs from the plain containers
// around it.
class Panel : public DisplayContainer {};

// The shared pointers here keep every node alive for the whole test, while the helpers mostly take
// raw pointers.
struct Tree {
    std::shared_ptr<DisplayContainer> root = std::make_shared<DisplayContainer>();
    std::shared_ptr<Panel> panel = std::make_shared<Panel>();
    std::shared_ptr<DisplayContainer> box = std::make_shared<DisplayContainer>();
    std::shared_ptr<Shape> label = std::make_shared<Shape>();
    std::shared_ptr<Shape> button = std::make_shared<Shape>();
    std::shared_ptr<Shape> other = std::make_shared<Shape>();
    Tree()
    {
        label->setName(QStringLiteral("label"));
        button->setName(QStringLiteral("button"));
        // The same name as the panel's button on purpose: a search by name has two candidates and
        // must settle on the first in depth-first order.
        other->setName(QStringLiteral("button"));
        root->addChild(panel);
        panel->addChild(box);
        box->addChild(label);
        panel->addChild(button);
        root->addChild(other);
    }
};
}  // namespace

TEST(UTDisplayTreeTest, IsChildWalksUpAndCountsTheNodeItself)
{
    Tree t;
    // The container comes first, the node second. The walk goes from label through box and panel
    // to root.
    EXPECT_TRUE(UT::IsChild(t.root.get(), t.label.get()));
    EXPECT_TRUE(UT::IsChild(t.label.get(), t.label.get()));
    EXPECT_FALSE(UT::IsChild(t.label.get(), t.root.get()));
    // box and button are siblings under panel, so walking up from button never meets box.
    EXPECT_FALSE(UT::IsChild(t.box.get(), t.button.get()));
    EXPECT_FALSE(UT::IsChild(nullptr, t.label.get()));
    EXPECT_FALSE(UT::IsChild(t.root.get(), nullptr));
}

TEST(UTDisplayTreeTest, FindOuterControlSearchesUpFromTheParentOrFromItself)
{
    Tree t;
    EXPECT_EQ(UT::FindOuterControl<Panel>(t.label.get()), t.panel.get());
    EXPECT_EQ(UT::FindOuterControl<Panel>(t.panel.get()), nullptr);  // starts at the parent
    EXPECT_EQ(UT::FindOuterControl<Panel>(t.panel.get(), true), t.panel.get());
    EXPECT_EQ(UT::FindOuterControl<Panel>(t.other.get(), true), nullptr);  // not a container, nothing above
    // A null start is an error here, unlike in FindInnerControl, which answers null with null.
    EXPECT_THROW(UT::FindOuterControl<Panel>(nullptr), platform::Error);
}

TEST(UTDisplayTreeTest, FindInnerControlIsDepthFirstInChildOrderWithAnOptionalName)
{
    Tree t;
    // The label inside the box comes before the panel's later button.
    EXPECT_EQ(UT::FindInnerControl<Shape>(t.root.get()), t.label);
    // The name rules out the label, and the panel's button is reached before root's later child of
    // that name.
    EXPECT_EQ(UT::FindInnerControl<Shape>(t.root.get(), QStringLiteral("button")), t.button);
    EXPECT_EQ(UT::FindInnerControl<Panel>(t.root.get()), t.panel);
    EXPECT_EQ(UT::FindInnerControl<Shape>(t.box.get(), QStringLiteral("button")), nullptr);
    EXPECT_EQ(UT::FindInnerControl<Shape>(nullptr), nullptr);
}
