#pragma once
// Answers a message box that a test brings up: the box runs its own event loop, so the answer
// comes from a timer that looks for it.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <functional>

namespace tavimo::test {

// Hands the message box to answer once it shows; looks every 10 ms, for 10 s at most.
inline void whenMessageBoxShows(std::function<void(QMessageBox &box)> answer) {
    auto *look = new QTimer;
    look->setInterval(10);
    QElapsedTimer age;
    age.start();
    QObject::connect(look, &QTimer::timeout, [look, age, answer = std::move(answer)] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr && !age.hasExpired(10000))
            return;
        look->stop();
        look->deleteLater();
        if (box != nullptr)
            answer(*box);
    });
    look->start();
}

}  // namespace tavimo::test
