/*
 * Gives Qt's accessibility layer its own interfaces for widgets marked by properties, and exposes
 * the board as a table. The factory is installed once; setAccessibleRole, setOwnerChecked and
 * setMirroredValue set a property and drop any interface made earlier, so the next query goes
 * through the factory. The board's rows and cells have no widgets of their own: they are
 * interfaces built from BoardView::spokenLines and cached by key in BoardAccessible, so they keep
 * their identity. notifyBoardChanged compares the current spoken names with the names last told
 * and sends created, renamed and destroyed events.
 */
#include "accessible.h"

#include "boardview.h"
#include "qtext.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>

#include <map>
#include <mutex>
#include <optional>

namespace lexora {

namespace {

// The three widget properties the factory reads to choose an interface; the set functions below
// are what set them.
constexpr const char* RoleProperty = "lexoraAccessibleRole";
constexpr const char* MirroredProperty = "lexoraMirroredValue";
constexpr const char* OwnerCheckedProperty = "lexoraOwnerChecked";

// A widget with a role set by setAccessibleRole().
class RoleAccessible : public QAccessibleWidget {
  public:
    RoleAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    // The name comes from the widget's accessible name if one is set; otherwise from a label's or
    // button's text with whitespace collapsed; otherwise it is empty.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
        if (const auto* label = qobject_cast<const QLabel*>(widget()))
            return label->text().simplified();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget()))
            return button->text().simplified();
        return {};
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // A widget given the status-bar role is reported read-only, whatever the default state
        // says.
        if (role() == QAccessible::StatusBar) s.readOnly = true;
        return s;
    }
};

// A check box whose state its owner sets (setOwnerChecked): a screen reader's Toggle is a
// click, which the owner answers by setting the state its rules give. Qt's own toggle would
// flip the box's tick behind the owner's back, and the box would show a choice never made.
class OwnerCheckedAccessible : public QAccessibleWidget {
  public:
    explicit OwnerCheckedAccessible(QAbstractButton* box)
        : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
        return box()->text().simplified();
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // The tick is read from the box on every query, so the reader hears the state the owner
        // last set.
        s.checkable = true;
        s.checked = box()->isChecked();
        return s;
    }
    // Toggle is listed first, ahead of the default actions.
    QStringList actionNames() const override {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        // Toggle and Press both become one click, and only on an enabled box, so the owner's click
        // handler alone decides the new state. Any other action goes to Qt's default handling.
        if (action == toggleAction() || action == pressAction()) {
            if (box()->isEnabled()) box()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    QAbstractButton* box() const { return static_cast<QAbstractButton*>(widget()); }
};

// A slider drawn the other way up from its values (setMirroredValue): the value a screen reader
// reads and sets is the one the player sees, min + max - position.
class MirroredSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    // A QScrollBar is reported as a scroll bar and any other slider as a slider.
    explicit MirroredSliderAccessible(QAbstractSlider* slider)
        : QAccessibleWidget(slider, qobject_cast<QScrollBar*>(slider) ? QAccessible::ScrollBar
                                                                      : QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    // The mapping is its own inverse. With min 0, max 10 and position 3, the reader hears 7;
    // setting 7 writes 0 + 10 - 7 = 3 back.
    QVariant currentValue() const override {
        return slider()->minimum() + slider()->maximum() - slider()->value();
    }
    void setCurrentValue(const QVariant& value) override {
        slider()->setValue(slider()->minimum() + slider()->maximum() - value.toInt());
    }
    // The bounds are passed through unchanged, because the mirroring maps the range onto itself.
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

  private:
    QAbstractSlider* slider() const { return static_cast<QAbstractSlider*>(widget()); }
};

class BoardAccessible;

// One shown line of a board: a row of the table.
class LineAccessible : public QAccessibleInterface {
  public:
    // A row has no QObject of its own. It is known by its line number and looks that line up in
    // the view on each call.
    LineAccessible(BoardView* view, int line) : view_(view), line_(line) {}

    // The QPointer becomes null when the view is destroyed, so the interface turns invalid and its
    // queries answer empty.
    bool isValid() const override { return view_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_) : nullptr;
    }
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Row; }
    QAccessible::State state() const override;

    int line() const { return line_; }

  private:
    // The line as the view speaks it now, or nothing once the line is no longer shown.
    std::optional<SpokenLine> spoken() const;

    QPointer<BoardView> view_;
    int line_;
};

// One cell of a line: its character and its state in words.
class CellAccessible : public QAccessibleInterface {
  public:
    CellAccessible(BoardView* view, int line, int index)
        : view_(view), line_(line), index_(index) {}

    bool isValid() const override { return view_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    // The cell's rectangle in view coordinates, moved to global screen coordinates as the
    // accessibility layer expects.
    QRect rect() const override {
        if (!view_) return {};
        const QRect r = view_->cellRect(index_);
        return QRect(view_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        // Reported invisible once the view is gone or hidden.
        s.invisible = !view_ || !view_->isVisible();
        return s;
    }

    int index() const { return index_; }

  private:
    QPointer<BoardView> view_;
    int line_;
    int index_;
};

// The board: a table of its shown lines. It keeps the interfaces of the rows and cells it has
// handed out, so that they keep their identity for a screen reader while the game goes on, and
// it tells the screen reader what changed after every move.
class BoardAccessible : public QAccessibleWidget {
  public:
    // The current names are remembered at construction, so the first boardChanged reports only
    // what differs from them, not every row as new.
    explicit BoardAccessible(BoardView* view)
        : QAccessibleWidget(view, QAccessible::Table, QStringLiteral("Board")) {
        remember(view->spokenLines());
    }
    // Row and cell interfaces have no QObject that would remove them, so every one this board
    // registered is unregistered here.
    ~BoardAccessible() override {
        for (const auto& [key, id] : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    BoardView* view() const { return static_cast<BoardView*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QStringLiteral("Board");
        return QAccessibleWidget::text(t);
    }
    // Children are positions in spokenLines, not line numbers: child 0 is the first shown line,
    // whatever its number.
    int childCount() const override { return static_cast<int>(view()->spokenLines().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<SpokenLine> lines = view()->spokenLines();
        if (index < 0 || index >= static_cast<int>(lines.size())) return nullptr;
        return lineInterface(lines[static_cast<std::size_t>(index)].line);
    }
    // The position of a row's line among the lines shown now; -1 for anything that is not a row,
    // or for a line no longer shown.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* row = dynamic_cast<const LineAccessible*>(child);
        if (!row) return -1;
        const std::vector<SpokenLine> lines = view()->spokenLines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].line == row->line()) return static_cast<int>(i);
        return -1;
    }
    // Hit-testing in global coordinates: the first row whose rectangle contains the point.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* row = child(i); row && row->rect().contains(x, y)) return row;
        return nullptr;
    }

    // Rows and cells share one cache; a row is stored under index -1.
    QAccessibleInterface* lineInterface(int line) const { return cached(line, -1); }
    QAccessibleInterface* cellInterface(int line, int index) const { return cached(line, index); }

    // After the board changed: rows and cells that came or went, and names that changed.
    void boardChanged() {
        // Collects the current names by line and by cell index, and each cell's line, so they can
        // be compared with the names last told.
        const std::vector<SpokenLine> lines = view()->spokenLines();
        std::map<int, QString> rows, cells;
        std::map<int, int> cellLine;
        for (const SpokenLine& line : lines) {
            rows[line.line] = qs(line.name);
            for (const SpokenCell& cell : line.cells) {
                cells[cell.index] = qs(cell.name);
                cellLine[cell.index] = line.line;
            }
        }
        // A line not told before gets an interface and an ObjectCreated event. A renamed line gets
        // NameChanged, but only if its interface was already handed out.
        for (const auto& [line, name] : rows) {
            const auto before = rows_.find(line);
            if (before == rows_.end()) {
                send(lineInterface(line), QAccessible::ObjectCreated);
            } else if (before->second != name) {
                send(known(line, -1), QAccessible::NameChanged);
            }
        }
        // A new cell is announced only when its line was already known before this call; a cell of
        // a new line comes with that line's creation.
        for (const auto& [index, name] : cells) {
            const int line = cellLine[index];
            const auto before = cells_.find(index);
            if (before == cells_.end()) {
                if (rows_.count(line)) send(cellInterface(line, index), QAccessible::ObjectCreated);
            } else if (before->second != name) {
                send(known(line, index), QAccessible::NameChanged);
            }
        }
        // Lines told before but gone now get ObjectDestroyed, again only when their interface was
        // handed out; the cached interface itself is kept.
        for (const auto& [line, name] : rows_)
            if (!rows.count(line)) send(known(line, -1), QAccessible::ObjectDestroyed);
        // The new names replace the old ones, so the next call compares against this state.
        rows_ = std::move(rows);
        cells_ = std::move(cells);
    }

  private:
    static long long key(int line, int index) {
        return static_cast<long long>(line) * 10000 + index + 1;
    }

    // The row or cell interface is created and registered on first request and found by id
    // afterwards, so a screen reader meets the same object every time. It is const, with ids_
    // mutable, because child() and parent() reach it.
    QAccessibleInterface* cached(int line, int index) const {
        const long long k = key(line, index);
        if (const auto it = ids_.find(k); it != ids_.end())
            return QAccessible::accessibleInterface(it->second);
        QAccessibleInterface* made =
            index < 0 ? static_cast<QAccessibleInterface*>(new LineAccessible(view(), line))
                      : new CellAccessible(view(), line, index);
        ids_[k] = QAccessible::registerAccessibleInterface(made);
        return made;
    }
    // An interface already handed out, or null: there is nobody to tell about the others.
    QAccessibleInterface* known(int line, int index) const {
        // A lookup only: nothing is created, so events go only to interfaces a screen reader has
        // already been given.
        const auto it = ids_.find(key(line, index));
        return it == ids_.end() ? nullptr : QAccessible::accessibleInterface(it->second);
    }
    // A null interface sends nothing; this covers every interface that was never handed out.
    static void send(QAccessibleInterface* iface, QAccessible::Event type) {
        if (!iface) return;
        QAccessibleEvent event(iface, type);
        QAccessible::updateAccessibility(&event);
    }
    void remember(const std::vector<SpokenLine>& lines) {
        for (const SpokenLine& line : lines) {
            rows_[line.line] = qs(line.name);
            for (const SpokenCell& cell : line.cells)
                cells_[cell.index] = qs(cell.name);
        }
    }

    // Registered ids by key; mutable because const accessors fill it.
    mutable std::map<long long, QAccessible::Id> ids_;
    std::map<int, QString> rows_;  // the names last told, by line
    std::map<int, QString> cells_; // by cell index
};

// Null for a null view, or when the view's interface is not a BoardAccessible.
BoardAccessible* boardInterface(BoardView* view) {
    return view ? dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(view))
                : nullptr;
}

QWindow* LineAccessible::window() const {
    return view_ ? view_->window()->windowHandle() : nullptr;
}

// Scans the view's current lines and moves the matching one out of the temporary vector.
std::optional<SpokenLine> LineAccessible::spoken() const {
    if (!view_) return std::nullopt;
    for (SpokenLine& line : view_->spokenLines())
        if (line.line == line_) return std::move(line);
    return std::nullopt;
}

// Child i is the i-th cell the line speaks, mapped to its cell index. The interface comes from the
// board's cache, so the same cell is always the same object.
QAccessibleInterface* LineAccessible::child(int index) const {
    const std::optional<SpokenLine> line = spoken();
    if (!line || index < 0 || index >= static_cast<int>(line->cells.size())) return nullptr;
    const int cell = line->cells[static_cast<std::size_t>(index)].index;
    BoardAccessible* board = boardInterface(view_);
    return board ? board->cellInterface(line_, cell) : nullptr;
}

int LineAccessible::childCount() const {
    const std::optional<SpokenLine> line = spoken();
    return line ? static_cast<int>(line->cells.size()) : 0;
}

int LineAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell = dynamic_cast<const CellAccessible*>(child);
    const std::optional<SpokenLine> line = spoken();
    if (!cell || !line) return -1;
    for (std::size_t i = 0; i < line->cells.size(); ++i)
        if (line->cells[i].index == cell->index()) return static_cast<int>(i);
    return -1;
}

QAccessibleInterface* LineAccessible::childAt(int x, int y) const {
    for (int i = 0; i < childCount(); ++i)
        if (QAccessibleInterface* cell = child(i); cell && cell->rect().contains(x, y)) return cell;
    return nullptr;
}

QString LineAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name) return {};
    const std::optional<SpokenLine> line = spoken();
    return line ? qs(line->name) : QString();
}

// The union of the line's cell rectangles in view coordinates, moved to screen coordinates; empty
// when the line is not shown.
QRect LineAccessible::rect() const {
    const std::optional<SpokenLine> line = spoken();
    if (!line || !view_) return {};
    QRect r;
    for (const SpokenCell& cell : line->cells)
        r |= view_->cellRect(cell.index);
    return QRect(view_->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::State LineAccessible::state() const {
    QAccessible::State s;
    s.readOnly = true;
    // Also invisible once this line is no longer among the spoken lines.
    s.invisible = !view_ || !view_->isVisible() || !spoken();
    return s;
}

// The parent comes through the board's cache, so it is the same row interface the board hands out.
QAccessibleInterface* CellAccessible::parent() const {
    BoardAccessible* board = boardInterface(view_);
    return board ? board->lineInterface(line_) : nullptr;
}

// The name is found by searching every shown line for the cell index, not only the line this cell
// was made for.
QString CellAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || !view_) return {};
    for (const SpokenLine& line : view_->spokenLines())
        for (const SpokenCell& cell : line.cells)
            if (cell.index == index_) return qs(cell.name);
    return {};
}

// The checks run in a fixed order: the board first, then mirrored sliders, then owner-checked
// buttons, then any widget with a role property. A widget marked two ways gets the first match.
// Null leaves the widget to Qt's other factories.
QAccessibleInterface* factory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (auto* view = qobject_cast<BoardView*>(widget)) return new BoardAccessible(view);
    if (auto* slider = qobject_cast<QAbstractSlider*>(widget);
        slider && slider->property(MirroredProperty).toBool())
        return new MirroredSliderAccessible(slider);
    if (auto* box = qobject_cast<QAbstractButton*>(widget);
        box && box->property(OwnerCheckedProperty).toBool())
        return new OwnerCheckedAccessible(box);
    const QVariant role = widget->property(RoleProperty);
    if (role.isValid())
        return new RoleAccessible(widget, static_cast<QAccessible::Role>(role.toInt()));
    return nullptr;
}

} // namespace

// call_once installs the factory a single time, however often the set functions below call this.
void installAccessibleFactory() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(factory); });
}

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    installAccessibleFactory();
    // The role is stored as an int, and the factory casts it back.
    widget->setProperty(RoleProperty, static_cast<int>(role));
    // While assistive technology listens, the widget's first change already made it an
    // interface of the default kind; drop that one so that the next query asks the factory.
    if (QAccessible::isActive())
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
            made && !dynamic_cast<RoleAccessible*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void setOwnerChecked(QAbstractButton* box) {
    installAccessibleFactory();
    box->setProperty(OwnerCheckedProperty, true);
    if (QAccessible::isActive())
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box);
            made && !dynamic_cast<OwnerCheckedAccessible*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// Unlike the two functions above, this runs even when no assistive technology is active. An
// interface that is already mirrored is kept, so repeated calls change nothing.
void setMirroredValue(QAbstractSlider* slider) {
    installAccessibleFactory();
    slider->setProperty(MirroredProperty, true);
    // Qt's own factory answers for its scroll bars and sliders before any other is asked, so
    // the interface is put in the cache in its place, where every later query finds it.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(slider);
        made && dynamic_cast<MirroredSliderAccessible*>(made))
        return;
    else if (made)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    QAccessible::registerAccessibleInterface(new MirroredSliderAccessible(slider));
}

void announce(QWidget* item, const QString& text) {
    // A name set to what it already is sends nothing; clear it first so it is said again.
    if (item->accessibleName() == text) item->setAccessibleName(QString());
    item->setAccessibleName(text);
}

// Nothing is done while no assistive technology listens, so no board interfaces are created just
// for this. Otherwise the board's interface compares the names and sends the events.
void notifyBoardChanged(BoardView* view) {
    if (!QAccessible::isActive()) return;
    if (BoardAccessible* board = boardInterface(view)) board->boardChanged();
}

} // namespace lexora
