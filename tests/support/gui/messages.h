#pragma once

#include <QObject>

#include <string>
#include <vector>

namespace orv::test {

/// While it lives, closes every message box that opens and keeps its text.
class MessageBoxes : public QObject {
public:
    MessageBoxes();

    /// The texts since the last call, those of exceptions that were waiting to be shown included.
    std::vector<std::string> Take();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::vector<std::string> texts_;
};

}  // namespace orv::test
