/*
 * Makes a menu's panel clip and prepares the parts the menu works with, its pressable buttons and
 * its caption fields. A part the panel lacks comes back as null, and setCaption() accepts that
 * null, so the same setup can run on the empty clip that make() falls back to.
 */
#include "Components/MenuPanel.h"

#include "QN/Util/QNLog.h"
#include "QN/Util/UT.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/text/TextCase.h"

namespace Components::MenuPanel {

platform::ClipPtr make(const QString& className, const QString& logGroup)
{
    try {
        if (auto panel = platform::ClipLibrary::instance().create(className)) return panel;
    } catch (const std::exception& e) {
        QN::QNLog::traceException(e, logGroup);
    }
    QN::QNLog::Log(QStringLiteral("The menu panel %1 cannot be made; the menu shows empty").arg(className),
                   QN::QNLog::ERRORE, logGroup);
    return platform::Clip::create();
}

std::shared_ptr<Code::TastoManager> wrapButton(platform::Clip& panel, const QString& name)
{
    const platform::DisplayObjectPtr part = panel.getChildByName(name);
    if (!part) return nullptr;
    // Read before the part is removed: a part at index 2 leaves its place, and the wrapper goes in
    // at index 2, so the order among the siblings stays the same.
    const int index = panel.getChildIndex(part.get());
    auto button = Code::TastoManager::create(QString(), QString(), false);
    button->setName(name);
    panel.removeChild(part.get());
    button->addChild(part);
    button->completeCreation();
    panel.addChildAt(button, index);
    return button;
}

platform::TextField* field(const platform::Clip& panel, const QString& name)
{
    // Also inside a wrapped button: the search goes through every container.
    const auto text = QN::UT::FindInnerControl<platform::TextField>(&panel, name);
    if (text) {
        text->setMouseEnabled(false);
        text->setFit(platform::captionFit(text->format()));
    }
    // The pointer does not own the field; it holds good only while the panel's tree keeps the
    // field alive.
    return text.get();
}

void setCaption(platform::TextField* field, const QString& text)
{
    if (field) field->setText(platform::toUpperText(text));
}

}  // namespace Components::MenuPanel
