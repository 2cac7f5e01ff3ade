#pragma once
// Cell picture files for tests that need them somewhere else than beside the test program.

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace tavimo::test {

// Copies the pictures named in names ("0.bmp", "1.bmp", "ack.bmp") from the test program's
// folder, where the build puts them, into dir.
inline void copyPictures(const QTemporaryDir &dir, const QStringList &names) {
    const QString from = QCoreApplication::applicationDirPath();
    for (const QString &name : names)
        QVERIFY(QFile::copy(from + '/' + name, dir.filePath(name)));
}

}  // namespace tavimo::test
