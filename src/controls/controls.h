#pragma once
// Building the window's controls at their designed places. The design is drawn in twips,
// 15 to a pixel; positions are relative to the control's container.

#include <QColor>
#include <QRect>
#include <QString>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QPushButton;
class QRadioButton;
class QWidget;

namespace tavimo {

inline constexpr int kTwipsPerPixel = 15;

// Face colours of the design: captioned controls and frames, and the two text boxes. The text on
// them is black, and grey while a control rests, whatever the desktop's colours are.
inline const QColor kControlFace{192, 192, 192};
inline const QColor kTextFace{224, 224, 224};
inline const QColor kCaptionText{0, 0, 0};
inline const QColor kRestingText{96, 96, 96};

// A rectangle given in twips, in pixels at 100 % (see zoom.h for other zooms).
QRect fromTwips(int left, int top, int width, int height);

// Gives a widget a solid face colour of its own, with the text colours that go with it.
void setFace(QWidget *widget, const QColor &face);

// A captioned push button named objectName at rect (pixels) inside parent.
QPushButton *makeButton(QWidget *parent, const QString &objectName, const QString &caption,
                        const QRect &rect);

// The cell buttons array(0)..array(count - 1) of a grid laid out row by row with the given
// number of columns, the first at (left, top) in twips, 480 twips apart and 495 twips wide,
// showing pictures of iconSize; the arrow keys move between them, and the cell with the
// keyboard focus shows a ring (see CellButton).
std::vector<QPushButton *> makeCellGrid(QWidget *parent, const char *array, int count, int columns,
                                        int left, int top, const QSize &iconSize);

// Fits the caption of a button made by makeButton or makeOption to the room that its rectangle
// leaves it at zoom percent: the caption is drawn smaller, a pixel at a time, only while it does
// not fit, from the font it inherits, or from its fitted size at 100 % times the zoom when it
// was drawn smaller there. Other buttons are left as they are.
void fitCaption(QAbstractButton *button, int percent = 100);

// An option (radio) button named objectName at rect inside parent, chosen by a click anywhere
// in rect. Its caption is drawn smaller only when it does not fit beside the mark.
QRadioButton *makeOption(QWidget *parent, const QString &objectName, const QString &caption,
                         const QRect &rect);

// Checks member id of an option group without running the group's handlers: the options
// show a choice that was made elsewhere.
void checkQuietly(QButtonGroup *group, int id);

// Lets the arrow keys move the focus between buttons laid out row by row in a grid of
// the given number of columns; the Tab key enters the grid at its first cell only.
void addGridNavigation(const std::vector<QAbstractButton *> &cells, int columns);

// The object name of member index of a control array, as in "Command1(9)".
QString memberName(const char *array, int index);

}  // namespace tavimo
