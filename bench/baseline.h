// The baseline of the main window: the same widgets at the same places, with the
// same texts and pictures, built directly on Qt from the layout table.
#pragma once
#include <QMainWindow>
#include <QString>
#include <map>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

class PlainWindow : public QMainWindow {
public:
    // Reads the database's lines, as the program does before building its window.
    void build(const QString &databasePath);
    // What a group switch does to the widgets: the group's texts, scores and placings.
    void showGroup(int g);

    QStringList lines;

private:
    QTabWidget *m_tabs = nullptr;
    int m_shown = 0;
    std::map<std::pair<QString, int>, QWidget *> m_widgets;
    std::vector<QLabel *> m_texts;
    std::vector<QLineEdit *> m_scores;
    std::vector<QComboBox *> m_placings;
};
