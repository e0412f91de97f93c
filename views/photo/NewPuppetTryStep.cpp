#include "views/photo/NewPuppetTryStep.h"

#include "Code/InfoPuppet.h"
#include "Components/MessageBox.h"
#include "Components/PuppetCtrl.h"
#include "QN/Util/MultiLang/ML.h"
#include "QN/Util/QNLog.h"
#include "views/photo/NewPuppetView.h"

namespace views {

namespace {
const QString kGroup = QStringLiteral("NewPuppetView");
}  // namespace

NewPuppetTryStep::NewPuppetTryStep(NewPuppetView& view) : view_(view) {}

void NewPuppetTryStep::enter()
{
    view_.CentraPuppet();
    if (const auto& puppet = view_.puppet()) puppet->setTrasformazioneAttiva(true);
}

void NewPuppetTryStep::rememberPose()
{
    if (const auto& puppet = view_.puppet()) savedPuppetPosition_ = puppet->GetPuppetPosition();
}

void NewPuppetTryStep::restorePose()
{
    const auto& puppet = view_.puppet();
    if (savedPuppetPosition_ && puppet) puppet->SetPuppetPosition(*savedPuppetPosition_);
    savedPuppetPosition_.reset();
}

bool NewPuppetTryStep::save()
{
    const auto& puppet = view_.puppet();
    const auto& record = view_.infoPuppet();
    if (!puppet || !record) return false;
    try {
        puppet->SavePuppetToFile();
    } catch (const std::exception& error) {
        // Nothing is lost: the editor stays open on this step with the
        // puppet as it was, and the files a part of the save wrote go (the
        // puppet is new: none of them existed before), so no half-written
        // puppet is listed at the next start. The user may try again.
        QN::QNLog::traceException(error, kGroup);
        Components::PuppetCtrl::DeletePuppetFromFile(record.get());
        Components::MessageBox::Show(view_,
                                     QN::ML::Msg(320, QStringLiteral("Non è stato possibile salvare la marionetta.")),
                                     {}, Components::MessageBox::TIPO_WARNING);
        return false;
    }
    // The puppet the editor screen adds loads its head from the saved file.
    record->TestaBitmapData = QImage();
    return true;
}

}  // namespace views
