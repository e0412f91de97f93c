/*
 * Lets the field do the measuring: each trial width is set on it, then its height and line starts
 * are read back.
 */
#include "Components/BalloonTextFit.h"

#include "platform/text/TextField.h"

namespace Components::BalloonTextFit {

double fontSizeFor(int sizeText)
{
    switch (sizeText) {
    case 3: return 54;
    case 2: return 40;
    default: return 24;
    }
}

bool isSeparator(QChar c)
{
    switch (c.unicode()) {
    case u' ':
    case u'\n':
    case u'\r':
    case u'\t':
    case u',':
    case u'.':
    case u';':
    case u':':
    case u'-': return true;
    default: return false;
    }
}

bool IsParoleTagliate(const platform::TextField& field)
{
    // Only the first character of a line can start it inside a word.
    const QString& text = field.text();
    for (const int start : field.lineStarts())
        if (start > 0 && start < text.size() && !isSeparator(text[start - 1])) return true;
    return false;
}

double fitWidth(platform::TextField& field)
{
    double width = kMinWidth;
    field.setWidth(width);
    // At width 150 the height may reach about 87, at 200 about 116. Reaching 800 ends the search
    // after at most 13 steps, whether or not the text fits there.
    while ((field.fieldHeight() > width / kWidthToHeight || IsParoleTagliate(field)) && width < kMaxWidth) {
        width += kWidthStep;
        field.setWidth(width);
    }
    return width;
}

}  // namespace Components::BalloonTextFit
