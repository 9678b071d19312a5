#pragma once

#include "dialogs/Dialog.h"
#include "ui/entry/RowList.h"
#include "ui/screen/BlurredSnapshot.h"

#include <QObject>

#include <map>

namespace pelorin {

class DeviceMeasures;
class Governor;
class Performance;
class TapDispatcher;
class TouchRouter;
struct Stage;

enum class Fade { AsUsual, None };

/// The one modal view in which every dialog is shown, one at a time. It knows no feature.
class DialogView : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        Surface &surface;
        FrameClock &frames;
        const Stage &stage;
        const DeviceMeasures &measures;
        const Performance &performance;
        Governor &governor;
        TouchRouter &router;
        TapDispatcher &taps;
    };

    explicit DialogView(const Needs &needs);
    ~DialogView() override;

    /// Asked at every close: it may show another dialog instead, and says whether it did.
    std::function<bool()> showsAnotherInstead;

    void define(Dialog dialog);
    QStringList definedIds() const;

    /// Opens the dialog in place of the open one. When this returns, its views exist and can be filled.
    void showMessage(const QString &id, Fade fade = Fade::AsUsual);
    /// With Fade::AsUsual the dialog fades out before it goes.
    void doHideMessageClip(Fade fade = Fade::None);
    /// The steps of a button that only closes its dialog.
    TapSteps closeLater();

    /// The open dialog's id, or "off".
    QString pos() const;
    bool isOpen() const { return open_ != nullptr; }
    bool isOpen(const QString &id) const { return open_ && open_->id == id; }
    /// Null while no dialog is open.
    const Dialog *openDialog() const { return open_; }

    /// The open dialog's artwork, and a view in it.
    View view() const { return view_; }
    View operator[](const QString &path) const { return view_[path]; }
    RowList &list() { return list_; }
    /// The scroller of the open dialog's body, if it has one.
    TouchScroll *messageScroll() const { return messageScroll_.get(); }
    /// Shows the dialog's busy mark `loadingClip`, turning, or hides it.
    void setBusy(bool busy);
    bool isBusy() const { return view_["loadingClip"].isVisible(); }

    /// Makes an object that lives as long as the open dialog: a spinner, a timer, a connection's context.
    template <typename T, typename... Arguments>
    T &keep(Arguments &&...arguments)
    {
        auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        kept_.push_back(object);
        return *object;
    }

    void placeStageTexts();
    void showHideStageSearch();
    /// Nothing lies over the dialog, so its scrollers, spinners and sliders may take a press.
    bool acceptsPresses() const;
    /// The open dialog's share of a relayout.
    void placeMessageClipAfterResize();

signals:
    /// A dialog other than the open one is about to show.
    void opening(const QString &id);
    /// The final close: no dialog is open any more.
    void closed();

private:
    void tearDown();
    void build(const Dialog &dialog);
    bool raiseBackground(const Dialog &dialog, bool fades);
    void hideMessageClipCompletly();
    void checkMessageClicks(QPointF point);

    Needs use_;
    std::map<QString, Dialog> dialogs_;
    const Dialog *open_ = nullptr;
    View back_;
    View room_;
    View view_;
    RowList list_;
    std::unique_ptr<TouchScroll> messageScroll_;
    std::vector<std::shared_ptr<void>> kept_;
    BlurredSnapshot backdrop_;
    Tween fade_;
};

} // namespace pelorin
