// The share menu's save and the editor screen's e-mail, each started the way
// the user starts it, on the 20-item tablet scene of bench/SharedScene.h:
//   BM_ShareMenuSaveClick       the frame of a click on save: the snapshot and
//                               handing it to the computer's photo library
//                               (goal: the frame waits under 16 ms)
//   BM_ShareMenuSaveToConfirm   from that click to "Immagine salvata." over
//                               the screen: JPEG 90 written in Pictures/Vorlani
//                               (goal: under 60 ms)
//   BM_EMailStart               the frame that starts an e-mail: the snapshot
//                               and handing it to the share-picture writer
//   BM_EMailToMailLink          from that frame to the "mailto:" link reaching
//                               the URL opener, the share picture (JPEG 80)
//                               written first (goal: under 60 ms)
// The yardstick is BM_JpegEncodeYardstick (bench/SharePictureBench.cpp):
// Qt's JPEG encoder alone on the same pixels.
#include "Components/MenuShareScena.h"
#include "Components/MessageBox.h"
#include "SharedScene.h"
#include "harness/FakeEditorScreen.h"
#include "platform/device/ComputerPhotoLibrary.h"
#include "views/MainView.h"

#include <QDir>

namespace {

using benchscene::SharedScene;

// The share menu raised over a stand-in editor screen, with the computer's
// photo library.
struct ShareMenuOnScreen {
    ShareMenuOnScreen()
        : screen(std::make_shared<harness::FakeEditorScreen>()),
          menu(std::static_pointer_cast<Components::MenuShareScena>(Components::MenuShareScena::create()))
    {
        Components::EditorScreen::setInstance(screen);
        platform::device::PhotoLibrary::install(std::make_shared<platform::device::ComputerPhotoLibrary>(nullptr));
        open();
    }
    ~ShareMenuOnScreen()
    {
        menu.reset();
        Components::EditorScreen::setInstance(nullptr);
        platform::device::PhotoLibrary::install(nullptr);
        platform::BackgroundWork::waitForWorkers();
    }
    void open()
    {
        menu->Show();
        platform::Runtime::instance().advanceFrames(2);
    }
    std::shared_ptr<Components::MessageBox> confirmation() const
    {
        for (const auto& child : screen->children())
            if (auto box = std::dynamic_pointer_cast<Components::MessageBox>(child)) return box;
        return nullptr;
    }
    // Runs until the confirmation shows (bounded); false when it never did.
    bool waitForConfirmation()
    {
        for (int i = 0; i < 200 && !confirmation(); ++i) harness::settleBackgroundWork(1);
        return confirmation() != nullptr;
    }
    // Answers the box and opens the menu again for the next save.
    void reset()
    {
        if (auto box = confirmation()) box->Close(1, false);
        platform::Runtime::instance().advanceFrames(2);
        open();
    }

    std::shared_ptr<harness::FakeEditorScreen> screen;
    std::shared_ptr<Components::MenuShareScena> menu;
};

// Times `start` alone (the frame the user's action begins in) or up to its
// end (`ended`, a bounded wait); `next` readies the following round, untimed.
template <class Start, class Ended, class Next>
void measure(benchmark::State& state, bool startOnly, Start start, Ended ended, Next next)
{
    for (auto _ : state) {
        start();
        if (startOnly) state.PauseTiming();
        if (!ended()) state.SkipWithError("the share never ended");
        if (!startOnly) state.PauseTiming();
        next();
        state.ResumeTiming();
    }
}

void shareMenuSave(benchmark::State& state, bool startOnly)
{
    SharedScene s;
    if (!s.complete(state)) return;
    ShareMenuOnScreen on;
    measure(
        state, startOnly, [&] { on.menu->salva(); }, [&] { return on.waitForConfirmation(); }, [&] { on.reset(); });
}

void BM_ShareMenuSaveClick(benchmark::State& state) { shareMenuSave(state, true); }
BENCHMARK(BM_ShareMenuSaveClick)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShareMenuSaveToConfirm(benchmark::State& state) { shareMenuSave(state, false); }
BENCHMARK(BM_ShareMenuSaveToConfirm)->Unit(benchmark::kMillisecond)->UseRealTime();

// The editor screen (off any navigator: sharing needs only the scene) and a
// recording URL opener.
struct EMail {
    EMail() : view(std::make_shared<views::MainView>()) { platform::device::UrlOpener::install(opener); }
    ~EMail()
    {
        platform::BackgroundWork::waitForWorkers();
        platform::device::UrlOpener::install(nullptr);
    }
    bool waitForLink(std::size_t count)
    {
        for (int i = 0; i < 200 && opener->opened.size() < count; ++i) harness::settleBackgroundWork(1);
        return opener->opened.size() == count;
    }

    std::shared_ptr<views::MainView> view;
    std::shared_ptr<harness::RecordingUrlOpener> opener = std::make_shared<harness::RecordingUrlOpener>();
};

void eMail(benchmark::State& state, bool startOnly)
{
    SharedScene s;
    if (!s.complete(state)) return;
    EMail mail;
    std::size_t sent = 0;
    measure(
        state, startOnly, [&] { mail.view->sendByEmail(); }, [&] { return mail.waitForLink(++sent); }, [] {});
}

void BM_EMailStart(benchmark::State& state) { eMail(state, true); }
BENCHMARK(BM_EMailStart)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EMailToMailLink(benchmark::State& state) { eMail(state, false); }
BENCHMARK(BM_EMailToMailLink)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
