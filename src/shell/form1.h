#pragma once

#include "calculatorpage.h"

namespace vellacor {

class Frame;
class NotesPanel;
class PictureBox;

// 关于Vellacor: the publisher's logo, notes on the publisher and support, and
// the program's history. It shares the frame of the calculator pages (child
// window, font, size, load step) but has neither inputs nor results.
class Form1 final : public CalculatorPage {
    Q_OBJECT
public:
    static inline const QString windowName = QStringLiteral("Form1");
    static inline const QString caption = QStringLiteral("关于Vellacor");

    explicit Form1(Desktop& desktop, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void drawPictures();

    PictureBox* Picture1;
    Frame* Frame1;
    NotesPanel* Label1;
    Frame* Frame2;
    NotesPanel* Label2;
    PictureBox* Picture2;
};

} // namespace vellacor
