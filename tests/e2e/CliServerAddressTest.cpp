// quillet-cli given a server address it cannot use: a mistyped one, a port nobody listens on, a
// server that never answers. Each says why once, never shows the password, never makes a folder.

#include "CCliRunner.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CliServerAddress : public testing::Test
{
protected:
    // Runs quillet-cli on book in the test's folder; stderr as lines.
    QStringList Fails(const QString& book, const QStringList& arguments)
    {
        CCliRunner cli(book);
        cli.SetWorkingFolder(m_dir.path());
        EXPECT_EQ(cli.Run(arguments), 1) << arguments.join(' ').toStdString();
        EXPECT_FALSE(cli.Err().contains("S3cretPw")) << cli.Err().toStdString();
        return cli.Err().split('\n', Qt::SkipEmptyParts);
    }
    bool FolderIsEmpty() const { return QDir(m_dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot); }

    QTemporaryDir m_dir;
};

TEST_F(CliServerAddress, AMistypedServerAddressIsRefusedAndBecomesNoFolder)
{
    for (const char* book : {"PostgreSQL:/quillet:S3cretPw@127.0.0.1/shop", "postgresql:/quillet:S3cretPw@h/shop",
                             "postgresq://quillet:S3cretPw@h/shop", "Postgres:/h/shop"}) {
        for (const QStringList& command : {QStringList{"init"}, QStringList{"list", "counters"}}) {
            const QStringList err = Fails(book, command);
            ASSERT_EQ(err.size(), 1) << err.join('\n').toStdString();
            EXPECT_TRUE(err[0].contains("neither a data file path nor a server address")) << err[0].toStdString();
        }
    }
    EXPECT_TRUE(FolderIsEmpty());
}

TEST_F(CliServerAddress, AServerThatCannotBeReachedIsNamedOnceWithTheReason)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    const QString book = QStringLiteral("postgresql://quillet:S3cretPw@127.0.0.1:%1/shop").arg(port);
    for (const QStringList& command : {QStringList{"init"}, QStringList{"list", "counters"}}) {
        const QStringList err = Fails(book, command);
        ASSERT_EQ(err.size(), 1) << err.join('\n').toStdString();
        EXPECT_TRUE(err[0].contains(QStringLiteral("postgresql://quillet@127.0.0.1:%1/shop").arg(port)))
            << err[0].toStdString();
        EXPECT_TRUE(err[0].contains("Connection refused")) << err[0].toStdString();
    }
    EXPECT_TRUE(FolderIsEmpty());
}

TEST_F(CliServerAddress, AServerThatNeverAnswersFailsWithinTheConnectTimeout)
{
    // Connections wait in the listen queue: the handshake completes, no byte ever comes back.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QElapsedTimer took;
    took.start();
    const QStringList err =
        Fails(QStringLiteral("postgresql://quillet@127.0.0.1:%1/shop").arg(silent.serverPort()), {"list", "counters"});
    EXPECT_LT(took.elapsed(), 25000);
    ASSERT_EQ(err.size(), 1) << err.join('\n').toStdString();
    EXPECT_TRUE(err[0].contains("timeout")) << err[0].toStdString();
}

} // namespace
