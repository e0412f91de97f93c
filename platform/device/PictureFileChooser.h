#pragma once
// Asks the user for one picture file: the seam between the computer's photo
// library and the system's file dialog, which tests replace.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform::device {

class PictureFileChooser {
public:
    using Chosen = std::function<void(std::optional<QString> path)>;

    virtual ~PictureFileChooser() = default;
    // Opens over `folder`, showing the files that match `nameFilters`
    // ("*.jpg" and the like). `chosen` gets the path, or none for a cancel,
    // on the app thread, after this call has returned.
    virtual void choose(const QString& folder, const QStringList& nameFilters, Chosen chosen) = 0;
};

// The system's file dialog, window-modal over the active window; `title`
// gives its caption when it opens.
class DialogPictureFileChooser : public PictureFileChooser {
public:
    explicit DialogPictureFileChooser(std::function<QString()> title = {}) : title_(std::move(title)) {}
    void choose(const QString& folder, const QStringList& nameFilters, Chosen chosen) override;

private:
    std::function<QString()> title_;
};

}  // namespace platform::device
