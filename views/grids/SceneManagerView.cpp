#include "views/grids/SceneManagerView.h"

#include "Code/Core.h"
#include "Code/Libreria.h"
#include "Code/Scena.h"
#include "Components/MessageBox.h"
#include "Components/grid/GridCells.h"
#include "QN/Util/MultiLang/ML.h"
#include "QN/Util/QNLog.h"
#include "platform/pictures/PictureLoader.h"

namespace views {

namespace {
const QString kGroup = QStringLiteral("SceneManagerView");

Components::GridSizing gallerySizing()
{
    Components::GridSizing s;
    s.targetCellWidth = SceneManagerView::kTargetCellWidth;
    s.widthShrink = 10;
    s.heightRatio = 1;
    s.gap = 10;
    return s;
}

// The thumbnail at the size of its file: the cell holds it decoded at the
// cell's size, too coarse for the whole screen. The cell's own picture when
// the file cannot be read now.
platform::PixelBufferPtr thumbnailForZoom(const Components::IconScena& cell)
{
    const platform::PixelBufferPtr& shown = cell.img()->bitmapData();
    if (!shown) return nullptr;
    const QString address = cell.thumbnailAddress();
    if (!address.isEmpty())
        if (auto full = platform::PictureLoader::loadNow(address)) return full;
    return shown;
}

// The pop after the zoom: the editor screen replaces the gallery at once.
Code::ViewTransition crossFadeAtOnce()
{
    Code::ViewTransition t;
    t.kind = Code::ViewTransition::Kind::CrossFade;
    t.durationMs = 0;
    return t;
}
}  // namespace

double SceneManagerView::oldScrollPosition = 0;

SceneManagerView::SceneManagerView(ScreenData data)
    : PickerScreen(std::move(data), QN::ML::Msg(140, QStringLiteral("Galleria")).toUpper(), BACKGROUND,
                   oldScrollPosition),
      sceneCont_(platform::Group::create()),
      grid_(*sceneCont_, gallerySizing(), 1)
{
    sceneCont_->setName(QStringLiteral("sceneCont"));
    scrollerBox().setContent(sceneCont_);

    btSelect_ = addButton(QStringLiteral("btSelect"), FACE_SELECT, QN::ML::Msg(210, QStringLiteral("Scegli")),
                          [this] { loadScene(); });
    btDelete_ = addButton(QStringLiteral("btDelete"), FACE_DELETE, QN::ML::Msg(211, QStringLiteral("Cancella")),
                          [this] { deleteScene(); });
    btNewVertical_ = addButton(QStringLiteral("btNewSceneVertical"), FACE_NEW_PORTRAIT,
                               QN::ML::Msg(213, QStringLiteral("Nuova#RET#verticale")), [this] { newScene(false); });
    btNewHoriz_ = addButton(QStringLiteral("btNewSceneHoriz"), FACE_NEW_LANDSCAPE,
                            QN::ML::Msg(214, QStringLiteral("Nuova#RET#orizzontale")), [this] { newScene(true); });
    // The cells are usable while their thumbnails arrive one by one.
    setBusy(false);

    Components::ThumbnailGrid::Hooks hooks;
    hooks.tap = [this](Components::IconCell& c) { selectIcon(static_cast<Components::IconScena*>(&c)); };
    hooks.doubleTap = [this](Components::IconCell& c) {
        selectIcon(static_cast<Components::IconScena*>(&c));
        loadScene();
    };
    hooks.loadStepStarts = [this](bool first) {
        if (first) restoreScrollPosition();
    };
    grid_.setHooks(std::move(hooks));
    grid_.setFrameClass(Components::IconScena::FRAME_CLASS);
    // The gallery grows with the user's scenes: it keeps two screens of
    // thumbnails decoded, the cells near the view first.
    grid_.setResidentBudgetScreens(2);
}

SceneManagerView::~SceneManagerView() = default;

void SceneManagerView::layoutContent(const QSizeF& area)
{
    sceneCont_->setLayoutSize(area.width(), sceneCont_->layoutHeight());
}

void SceneManagerView::onCreationComplete()
{
    // Sizes are fixed now, at the width the screen was created with. The
    // cells are built now too, before the navigator takes the picture its
    // push slides in: the slide shows them (kept cells with their
    // thumbnails), scrolled where the last opening left them.
    grid_.build(sceneCont_->layoutWidth(), ScalaIcone());
    Components::buildCatalogueCells<Components::IconScena>(grid_, &Code::Libreria::scene);
    grid_.endBuild();
    restoreScrollPosition();
    selectIcon(nullptr);
}

std::vector<std::shared_ptr<Components::IconScena>> SceneManagerView::cells() const
{
    std::vector<std::shared_ptr<Components::IconScena>> out;
    for (const Components::IconCellPtr& c : grid_.cells())
        if (auto s = std::dynamic_pointer_cast<Components::IconScena>(c)) out.push_back(std::move(s));
    return out;
}

void SceneManagerView::selectIcon(Components::IconScena* cell)
{
    grid_.Seleziona(cell);
    iconaSelezionata_ = static_cast<Components::IconScena*>(grid_.selection());
    const bool any = iconaSelezionata_ != nullptr;
    setButtonActive(*btSelect_, any);
    setButtonActive(*btDelete_, any);
}

void SceneManagerView::loadScene()
{
    Components::IconScena* cell = iconaSelezionata_;
    // One open at a time: a second request during the zoom is ignored.
    if (!cell || isLeaving() || (imgScenaCorrente_ && imgScenaCorrente_->isRunning())) return;
    clearZoom();
    const platform::PixelBufferPtr thumbnail = thumbnailForZoom(*cell);
    imgScenaCorrente_ = std::make_shared<SceneOpenZoom>(thumbnail);
    imgScenaCorrente_->setName(QStringLiteral("imgScenaCorrente"));
    addChild(imgScenaCorrente_);
    // From the thumbnail as drawn (as scrolled now) to the whole screen.
    const QRectF from =
        thumbnail ? cell->img()->bitmap()->getRect(this) : cell->transformTo(this).mapRect(cell->imageArea());
    const QSizeF screen = screenSize();
    // The record travels with the zoom: the cell may be deleted meanwhile.
    zoomRecord_ = cell->infoScena();
    imgScenaCorrente_->start(from, QRectF(QPointF(0, 0), screen), [this] { zoomEnded(); });
}

void SceneManagerView::zoomEnded()
{
    std::shared_ptr<Code::InfoScena> record = std::move(zoomRecord_);
    if (!record || isLeaving()) return;
    ScreenData result;
    result.set(QStringLiteral("screenHoriz"), record->horizzontal);
    result.set(QStringLiteral("infoScena"), record);
    const platform::PixelBufferPtr& shown = imgScenaCorrente_ ? imgScenaCorrente_->picture()->bitmapData() : nullptr;
    if (shown && !shown->isDisposed()) {
        result.set(QStringLiteral("scenaIconPreview"), shown->clone());
    } else {
        // Without its thumbnail the scene still opens; only the preview is missing.
        QN::QNLog::Log(
            QStringLiteral("The scene %1 opens without a preview: its thumbnail never loaded").arg(record->guid),
            QN::QNLog::ALARM, kGroup);
    }
    leave(std::move(result), crossFadeAtOnce());
}

void SceneManagerView::newScene(bool horizontal)
{
    leave(ScreenData().set(QStringLiteral("screenHoriz"), horizontal).set(QStringLiteral("newScene"), true));
}

void SceneManagerView::deleteScene()
{
    if (!iconaSelezionata_) return;
    const auto guard = lifetime_.weak();
    Components::MessageBox::Show(
        *this, QN::ML::Msg(126, QStringLiteral("Confermi la cancellazione dell'illustrazione selezionata?")),
        [this, guard](int answer) {
            if (!guard.expired()) deleteConfirmed(answer);
        },
        Components::MessageBox::TIPO_DELETE, Components::MessageBox::TIPO_BOTT_YESNO, 2);
}

void SceneManagerView::deleteConfirmed(int answer)
{
    Components::IconScena* cell = iconaSelezionata_;
    if (answer != 1 || !cell || isLeaving()) return;
    // Failures inside are logged there; the cell goes all the same.
    Code::Scena::DeleteScena(*cell->infoScena());
    grid_.removeIcon(cell, true);
    selectIcon(nullptr);
}

void SceneManagerView::clearZoom()
{
    if (!imgScenaCorrente_) return;
    imgScenaCorrente_->stop();
    imgScenaCorrente_->freeCopy();
    removeChild(imgScenaCorrente_.get());
    imgScenaCorrente_.reset();
}

void SceneManagerView::onRemoved()
{
    saveScrollPosition();
    iconaSelezionata_ = nullptr;
    Components::releaseCells<Components::IconScena>(grid_);
    clearZoom();
    zoomRecord_.reset();
}

}  // namespace views
