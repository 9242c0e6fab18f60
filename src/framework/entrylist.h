#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vellacor {

class ListBox;
class PlaceholderBox;

// When an entry list runs the page's update.
enum class EntryUpdates {
    // After each change of the entries: an accepted entry, the list cleared
    // by Enter on an empty box, a line removed.
    AfterEachChange,
    // After every key press in the box, whatever the key, and after every
    // Click of the list, whether a line went or not.
    AfterEveryKeyAndClick,
};

// What a page supplies to an entry list.
struct EntryListSteps {
    // The line that stands for a typed text, or nothing for a text the page
    // rejects. It gets the box's text as it stands, never empty: blanks and
    // all, so that a box of blanks is the rule's to judge.
    std::function<std::optional<QString>(const QString& text)> makeEntryLine;
    // The page's recomputation from the lines of the list.
    std::function<void()> entriesUpdated;
    EntryUpdates updates = EntryUpdates::AfterEachChange;
};

// Collects entries typed one at a time: Enter in the box puts the page's line
// for the text on top of the list (or, on an empty box, clears the list), and
// a line chosen in the list is removed. The list's lines are the only store of
// the entries. The page builds, names, places and shows both controls and
// writes the box's hint; the entry list only binds them. It is a child of the
// box, so a page finds its entry lists among its children.
class EntryList : public QObject {
    Q_OBJECT
public:
    EntryList(PlaceholderBox* box, ListBox* list, EntryListSteps steps);

    PlaceholderBox* box() const { return box_; }
    ListBox* list() const { return list_; }

    // The entries, newest first, read without running the update.
    QStringList lines() const;
    qsizetype count() const;
    // Empties the list without running the update, as a page's mode step does.
    void clearEntries();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addEntry();
    void removeSelectedEntries();
    void update();

    PlaceholderBox* box_;
    ListBox* list_;
    EntryListSteps steps_;
};

} // namespace vellacor
