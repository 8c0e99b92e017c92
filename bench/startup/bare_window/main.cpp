// The reference the game's start-up and memory are measured against: the least a Qt Widgets
// program can do to show a board like the game's. One painted widget draws 312 cells (12 rows
// of 26, a letter in each), a few check boxes stand beside it, and the window is sized and shown
// as the game shows its own. No word list, no models, no custom fonts.
//
// With LEXORA_EXIT_AFTER_FIRST_PAINT set it ends once its first frame has been painted, as the
// game does in that mode; otherwise it runs until closed.
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class Grid : public QWidget {
  public:
    static constexpr int Columns = 26;
    static constexpr int Rows = 12;

    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x40, 0x40, 0x40));
        const qreal w = width() / qreal(Columns);
        const qreal h = height() / qreal(Rows);
        QFont f = font();
        f.setPixelSize(qMax(6, int(h * 0.6)));
        p.setFont(f);
        for (int r = 0; r < Rows; ++r) {
            for (int c = 0; c < Columns; ++c) {
                const QRectF cell(c * w + 2, r * h + 2, w - 4, h - 4);
                p.fillRect(cell, QColor(0xE0, 0xE0, 0xE0));
                p.setPen(QColor(0, 0x80, 0));
                p.drawText(cell, Qt::AlignCenter, QString(QChar(u'A' + (r * Columns + c) % 26)));
            }
        }
    }
};

// Quits once a widget of `window` has received its first paint event. The widgets of a window
// paint one after another in one synchronous pass that ends with the flush to the screen; the
// zero timer fires after that pass.
class ExitAfterFirstPaint : public QObject {
  public:
    explicit ExitAfterFirstPaint(const QWidget& window) : window_(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!fired_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            fired_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

  private:
    const QWidget& window_;
    bool fired_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    auto* layout = new QHBoxLayout(&window);
    auto* boxes = new QVBoxLayout;
    for (const char* text : {"Words", "Numbers", "Alphabet", "Reverse", "UFO"})
        boxes->addWidget(new QCheckBox(QString::fromLatin1(text), &window));
    boxes->addStretch();
    layout->addLayout(boxes);
    layout->addWidget(new Grid(&window), 1);

    ExitAfterFirstPaint exitAfterFirstPaint(window);
    if (qEnvironmentVariableIsSet("LEXORA_EXIT_AFTER_FIRST_PAINT"))
        app.installEventFilter(&exitAfterFirstPaint);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.resize(screen->availableGeometry().size());
    window.showMaximized();
    return app.exec();
}
