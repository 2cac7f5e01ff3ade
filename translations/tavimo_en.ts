<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>ButtonItems</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>CellPictures</name>
    <message>
        <source>画像ファイル %1 を読み込めません: %2</source>
        <translation>Cannot read the picture file %1: %2</translation>
    </message>
    <message>
        <source>%1（%2 も探しました）</source>
        <translation>%1 (also looked in %2)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>8×8 のランプボードの模様と条件を作り、シリアルポートで送るエディター</source>
        <translation>An editor of patterns and rules for an 8×8 lamp board, which it sends over a serial port</translation>
    </message>
    <message>
        <source>起動時に開くプロジェクトファイル</source>
        <translation>The project file to open at start</translation>
    </message>
    <message>
        <source>開けるファイルは1つだけです: %1（--help で使い方を表示します）</source>
        <translation>Only one file can be opened: %1 (--help shows the usage)</translation>
    </message>
    <message>
        <source>使い方: %1 [オプション] [--] [FILE]</source>
        <translation>Usage: %1 [options] [--] [FILE]</translation>
    </message>
    <message>
        <source>オプション:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>この使い方を表示して終わります</source>
        <translation>Show this help and exit</translation>
    </message>
    <message>
        <source>バージョンを表示して終わります</source>
        <translation>Show the version and exit</translation>
    </message>
    <message>
        <source>Qt のウィンドウのオプション（-style、-stylesheet、-reverse、-platform など）も使えます。</source>
        <translation>Qt&apos;s window options (-style, -stylesheet, -reverse, -platform and others) work too.</translation>
    </message>
    <message>
        <source>一覧は man %1 にあります。</source>
        <translation>man %1 lists them.</translation>
    </message>
    <message>
        <source>これより後の引数は、- で始まっていてもファイル名として読みます</source>
        <translation>Read what follows as a file name, even if it starts with -</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>シリアルポートと、それが何かを一覧にします</source>
        <translation>List the serial ports and what they are</translation>
    </message>
    <message>
        <source>プロジェクトファイルを機器に転送します（複数の機器に同時に）</source>
        <translation>Send a project file to the device (to several devices at once)</translation>
    </message>
    <message>
        <source>機器の内容を読み込み、プロジェクトファイルとして書きます</source>
        <translation>Read the device&apos;s content and write it as a project file</translation>
    </message>
    <message>
        <source>ためしに動かした N 手分の盤面を書きます</source>
        <translation>Write the boards of N trial steps</translation>
    </message>
    <message>
        <source>盤面が何手目から何手ごとにくり返すかを調べます</source>
        <translation>Find from which step the boards repeat, and how often</translation>
    </message>
    <message>
        <source>使い方: tavimo COMMAND [OPTIONS]</source>
        <translation>Usage: tavimo COMMAND [OPTIONS]</translation>
    </message>
    <message>
        <source>8×8 のランプボードの機器を、ウィンドウなしで扱います。</source>
        <translation>Works with the 8×8 lamp board device without a window.</translation>
    </message>
    <message>
        <source>コマンド:</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>各コマンドの説明は tavimo COMMAND --help で表示します。</source>
        <translation>tavimo COMMAND --help describes each command.</translation>
    </message>
    <message>
        <source>終了コード: 0 成功、1 失敗（機器、ポート、ファイル）、2 使い方の誤り</source>
        <translation>Exit status: 0 success, 1 failure (device, port, file), 2 wrong usage</translation>
    </message>
    <message>
        <source>使い方: tavimo %1 %2</source>
        <translation>Usage: tavimo %1 %2</translation>
    </message>
    <message>
        <source>コマンドを指定してください（tavimo --help で一覧）</source>
        <translation>Give a command (tavimo --help lists them)</translation>
    </message>
    <message>
        <source>「%1」というコマンドはありません（tavimo --help で一覧）</source>
        <translation>There is no command &quot;%1&quot; (tavimo --help lists them)</translation>
    </message>
    <message>
        <source>この説明を表示します</source>
        <translation>Show this help</translation>
    </message>
    <message>
        <source>盤面を RLE、.cells、PNG、SVG、実行の GIF、C ヘッダーとして書き出します</source>
        <translation>Writes the board as RLE, .cells, PNG, SVG, a GIF of the run or a C header</translation>
    </message>
    <message>
        <source>模様のファイルをプロジェクトファイルにします</source>
        <translation>Makes a pattern file a project file</translation>
    </message>
</context>
<context>
    <name>CycleAnswerText</name>
    <message>
        <source>%1 手目から変わりません</source>
        <translation>No change from step %1 on</translation>
    </message>
    <message>
        <source>%1 手目から %2 手ごとにくり返します</source>
        <translation>From step %1 on, repeats every %2 steps</translation>
    </message>
    <message>
        <source>ランダムの動作があるので周期は決まりません</source>
        <translation>A random action is in use: there is no fixed loop</translation>
    </message>
    <message>
        <source>%1 手以内にはくり返しません</source>
        <translation>No repeat within %1 steps</translation>
    </message>
    <message>
        <source>周期を調べるのを中止しました</source>
        <translation>Stopped looking for the loop</translation>
    </message>
</context>
<context>
    <name>ExplanationText</name>
    <message>
        <source>ページ %1 %2 → %3（ランダムに決まった値）</source>
        <translation>Page %1 %2 → %3 (drawn at random)</translation>
    </message>
    <message>
        <source>ページ %1 %2 → 0 か 1（ランダムに決まる）</source>
        <translation>Page %1 %2 → 0 or 1 (drawn at random)</translation>
    </message>
    <message>
        <source>ページ %1 %2 → 0 か 1</source>
        <translation>Page %1 %2 → 0 or 1</translation>
    </message>
    <message>
        <source>ページ %1 %2 → %3</source>
        <translation>Page %1 %2 → %3</translation>
    </message>
    <message>
        <source>となりは %1 個 → 生まれる</source>
        <translation>%1 neighbours → born</translation>
    </message>
    <message>
        <source>となりは %1 個 → 生き残る</source>
        <translation>%1 neighbours → survives</translation>
    </message>
    <message>
        <source>となりは %1 個 → 消える</source>
        <translation>%1 neighbours → dies</translation>
    </message>
    <message>
        <source>となりは %1 個 → そのまま</source>
        <translation>%1 neighbours → stays off</translation>
    </message>
    <message>
        <source>ON(1)</source>
        <translation>ON(1)</translation>
    </message>
    <message>
        <source>OFF(0)</source>
        <translation>OFF(0)</translation>
    </message>
    <message>
        <source>反転</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>ランダム</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>何もしない</source>
        <translation>Do nothing</translation>
    </message>
    <message>
        <source>一致する条件はありません（そのまま）</source>
        <translation>No condition matches (unchanged)</translation>
    </message>
    <message>
        <source>次は %1</source>
        <translation>Next: %1</translation>
    </message>
    <message>
        <source>次は 0 か 1（ランダムに決まる）</source>
        <translation>Next: 0 or 1 (drawn at random)</translation>
    </message>
    <message>
        <source>ページ %1: 512 通りの近所のうち %2 通りに一致</source>
        <translation>Page %1: matches %2 of the 512 neighbourhoods</translation>
    </message>
    <message>
        <source>ページ %1 と %2 は同じ条件です</source>
        <translation>Pages %1 and %2 are the same condition</translation>
    </message>
    <message>
        <source>ページ %1 と %2 は打ち消し合います</source>
        <translation>Pages %1 and %2 cancel each other</translation>
    </message>
    <message>
        <source>ページ %1 を外しても結果は変わりません</source>
        <translation>Removing page %1 changes no result</translation>
    </message>
    <message>
        <source>%1 通りの近所はどのページにも一致しません（そのまま）</source>
        <translation>%1 neighbourhoods match no page (unchanged)</translation>
    </message>
    <message>
        <source>点灯 +%1 / 消灯 -%2</source>
        <translation>On +%1 / Off -%2</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>読み取りが許可されていません</source>
        <translation>reading is not permitted</translation>
    </message>
    <message>
        <source>書き込みが許可されていません</source>
        <translation>writing is not permitted</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>名前付きパイプ</source>
        <translation>named pipe</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>socket</translation>
    </message>
    <message>
        <source>デバイス</source>
        <translation>device</translation>
    </message>
    <message>
        <source>特殊なファイル</source>
        <translation>special file</translation>
    </message>
    <message>
        <source>ファイルではなく%1です</source>
        <translation>it is a %1, not a file</translation>
    </message>
    <message>
        <source>ファイルが見つかりません</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>ファイルを開けません</source>
        <translation>the file cannot be opened</translation>
    </message>
    <message>
        <source>%1 バイト</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>読み込みの途中でエラーが起きました</source>
        <translation>an error occurred while reading</translation>
    </message>
    <message>
        <source>プロジェクトファイルとしては大きすぎます（%1 まで）</source>
        <translation>too large for a project file (%1 at most)</translation>
    </message>
    <message>
        <source>同じ名前の%1があります</source>
        <translation>a %1 of that name is in the way</translation>
    </message>
    <message>
        <source>保存先のフォルダーがありません</source>
        <translation>the folder to save in does not exist</translation>
    </message>
    <message>
        <source>保存先は読み取り専用の場所です</source>
        <translation>the place to save in is read-only</translation>
    </message>
    <message>
        <source>保存先に書き込めません</source>
        <translation>the place to save in cannot be written</translation>
    </message>
    <message>
        <source>（元のファイルは変わっていません）</source>
        <translation> (the old file is unchanged)</translation>
    </message>
    <message>
        <source>書き込みに失敗しました（ディスクの空きが足りない可能性があります）</source>
        <translation>writing failed (the disk may be full)</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>無題</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>LinkCommands</name>
    <message>
        <source>転送するプロジェクトファイル</source>
        <translation>The project file to send</translation>
    </message>
    <message>
        <source>転送先: COMn、デバイスのパス、/dev/serial/by-id の名前、または all（--match に合う全て）。くり返して複数のポートに同時に転送します</source>
        <translation>Where to send: COMn, a device path, a name in /dev/serial/by-id, or all (every port that --match fits). Repeat it to send to several ports at once</translation>
    </message>
    <message>
        <source>転送後に機器から読み出し、モード、盤面、使う条件を確かめます</source>
        <translation>After sending, read the device back and check the mode, the board and the conditions in use</translation>
    </message>
    <message>
        <source>--port all: 説明にこの文字列を含むポート（大文字小文字を問わず）</source>
        <translation>--port all: the ports whose description holds this text (in any case)</translation>
    </message>
    <message>
        <source>転送するプロジェクトファイルを1つ指定してください</source>
        <translation>Give one project file to send</translation>
    </message>
    <message>
        <source>読み込むポート: COMn、デバイスのパス、または /dev/serial/by-id の名前</source>
        <translation>The port to read from: COMn, a device path, or a name in /dev/serial/by-id</translation>
    </message>
    <message>
        <source>書き込むプロジェクトファイル（なければ標準出力）</source>
        <translation>The project file to write (standard output without it)</translation>
    </message>
    <message>
        <source>余分な引数があります: %1</source>
        <translation>Unexpected arguments: %1</translation>
    </message>
    <message>
        <source>読み込むポートは1つだけ指定してください</source>
        <translation>Give exactly one port to read from</translation>
    </message>
</context>
<context>
    <name>LinkMessages</name>
    <message>
        <source>条件を１つ以上設定してください。</source>
        <translation>Set at least one condition.</translation>
    </message>
    <message>
        <source>10ページ目以降の条件は機器に送れません。条件は1〜9ページに収めてください。</source>
        <translation>Conditions on page 10 and later cannot be sent to the device. Keep the conditions on pages 1 to 9.</translation>
    </message>
    <message>
        <source>COM%1（%2）</source>
        <translation>COM%1 (%2)</translation>
    </message>
    <message>
        <source>転送中… %1/%2</source>
        <translation>Sending… %1/%2</translation>
    </message>
    <message>
        <source>COM%1に対応するシリアルポートがありません。</source>
        <translation>No serial port stands for COM%1.</translation>
    </message>
    <message>
        <source>%1を開けません：%2。</source>
        <translation>Cannot open %1: %2.</translation>
    </message>
    <message>
        <source>転送を中止しました：%1の機器から応答がありません。</source>
        <translation>Sending stopped: the device on %1 does not answer.</translation>
    </message>
    <message>
        <source>データは%1の機器に届きました。機器からの最後の応答だけがありません。</source>
        <translation>The data reached the device on %1; only its final answer is missing.</translation>
    </message>
    <message>
        <source>転送を中止しました：%1との通信が切れました（%2）。</source>
        <translation>Sending stopped: the connection to %1 broke (%2).</translation>
    </message>
    <message>
        <source>%1：%2との通信が切れました（%3）。</source>
        <translation>%1: the connection to %2 broke (%3).</translation>
    </message>
    <message>
        <source>転送しました</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>読み込みました</source>
        <translation>Read back</translation>
    </message>
    <message>
        <source>読みこみました</source>
        <translation>Read back (life game)</translation>
    </message>
    <message>
        <source>読み込みに失敗しました</source>
        <translation>Reading back failed</translation>
    </message>
    <message>
        <source>読み込み中…</source>
        <translation>Reading back…</translation>
    </message>
    <message>
        <source>通信を中止しました</source>
        <translation>Stopped talking to the device</translation>
    </message>
    <message>
        <source>転送しましたが、確かめる途中で%1との通信が切れました（%2）。</source>
        <translation>Sent, but the connection to %1 broke while checking (%2).</translation>
    </message>
    <message>
        <source>モード</source>
        <translation>mode</translation>
    </message>
    <message>
        <source>盤面</source>
        <translation>board</translation>
    </message>
    <message>
        <source>条件の数</source>
        <translation>number of conditions</translation>
    </message>
    <message>
        <source>条件 %1</source>
        <translation>condition %1</translation>
    </message>
    <message>
        <source>転送しましたが、読み出した内容が違います（%1）</source>
        <translation>Sent, but what was read back differs (%1)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>通信を中止した直後なので、機器が落ち着くのを待っています…</source>
        <translation>Just stopped talking to the device; waiting for it to settle…</translation>
    </message>
    <message>
        <source>転送しました。読み出して確かめています…</source>
        <translation>Sent. Reading back to check…</translation>
    </message>
    <message>
        <source>転送して確かめました</source>
        <translation>Sent and checked</translation>
    </message>
    <message>
        <source>転送しましたが、読み出せなかったので確かめられませんでした</source>
        <translation>Sent, but could not read back to check it</translation>
    </message>
</context>
<context>
    <name>PatternCommands</name>
    <message>
        <source>、</source>
        <comment>between the names of formats</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>--format は %1 のどれかです: %2</source>
        <translation>--format is one of %1: %2</translation>
    </message>
    <message>
        <source>--format で形式を指定してください（%1）</source>
        <translation>Give the format with --format (%1)</translation>
    </message>
    <message>
        <source>--%1 には %2 から %3 までの整数を指定してください: %4</source>
        <translation>--%1 needs a whole number from %2 to %3: %4</translation>
    </message>
    <message>
        <source>--%1 は %2 の形式にだけ使えます</source>
        <translation>--%1 is for the formats %2 only</translation>
    </message>
    <message>
        <source>--steps と --whole-loop は一緒に使えません</source>
        <translation>--steps and --whole-loop cannot be used together</translation>
    </message>
    <message>
        <source>--bit-order は 7 か 0 です: %1</source>
        <translation>--bit-order is 7 or 0: %1</translation>
    </message>
    <message>
        <source>--seed には 0 以上の整数を指定してください: %1</source>
        <translation>--seed needs a whole number of 0 or more: %1</translation>
    </message>
    <message>
        <source>ランプの画像 %1 を読み込めません</source>
        <translation>Cannot read the lamp picture %1</translation>
    </message>
    <message>
        <source>%1 手以内にくり返す盤面ではありません</source>
        <translation>The boards do not repeat within %1 steps</translation>
    </message>
    <message>
        <source>プロジェクトファイル</source>
        <translation>The project file</translation>
    </message>
    <message>
        <source>形式: %1（-o のファイルの拡張子からも決まります）</source>
        <translation>Format: %1 (also known from the suffix of the -o file)</translation>
    </message>
    <message>
        <source>書き出すファイル（なければ標準出力）</source>
        <translation>The file to write (standard output without one)</translation>
    </message>
    <message>
        <source>png, gif: 大きさ 1〜4（1 は画面と同じ、ランプ 1 つ 33 ピクセル）</source>
        <translation>png, gif: scale 1 to 4 (1 is the size on screen, 33 pixels a lamp)</translation>
    </message>
    <message>
        <source>gif: 手数（初めは %1、%2 まで）</source>
        <translation>gif: steps (%1 unless given, %2 at most)</translation>
    </message>
    <message>
        <source>gif: 盤面がくり返すまでの一周分の手数</source>
        <translation>gif: the steps of one whole loop, until the boards repeat</translation>
    </message>
    <message>
        <source>gif: 速度（手/秒、初めは %1）: 1 コマが 1 手の時間です</source>
        <translation>gif: speed (steps a second, %1 unless given): a frame shows as long as a step takes</translation>
    </message>
    <message>
        <source>gif: ランダムの動作の種: 同じ種なら同じ盤面になります</source>
        <translation>gif: seed of the random actions: the same seed gives the same boards</translation>
    </message>
    <message>
        <source>c: 左端の列のビット、7 か 0（初めは 7）</source>
        <translation>c: the bit of the leftmost column, 7 or 0 (7 unless given)</translation>
    </message>
    <message>
        <source>png, gif: ランプの画像 0.bmp と 1.bmp のあるフォルダー（なければエディターの画像）</source>
        <translation>png, gif: the folder of the lamp pictures 0.bmp and 1.bmp (the editor&apos;s own without one)</translation>
    </message>
    <message>
        <source>書き出すプロジェクトファイルを1つ指定してください</source>
        <translation>Give one project file to export</translation>
    </message>
    <message>
        <source>模様のファイル: RLE (.rle)、プレーンテキスト (.cells)、Life 1.06 (.lif, .life)</source>
        <translation>The pattern file: RLE (.rle), plain text (.cells), Life 1.06 (.lif, .life)</translation>
    </message>
    <message>
        <source>書き出すプロジェクトファイル（なければ標準出力）</source>
        <translation>The project file to write (standard output without one)</translation>
    </message>
    <message>
        <source>読み込む模様のファイルを1つ指定してください</source>
        <translation>Give one pattern file to import</translation>
    </message>
</context>
<context>
    <name>PatternTexts</name>
    <message>
        <source>模様がありません</source>
        <translation>There is no pattern</translation>
    </message>
    <message>
        <source>最初に「%1」の行が必要です</source>
        <translation>The first line must be “%1”</translation>
    </message>
    <message>
        <source>見出しの行は「x = 幅, y = 高さ, rule = ルール」の形です</source>
        <translation>The header line must read “x = width, y = height, rule = rule”</translation>
    </message>
    <message>
        <source>ルール %1 は使えません（使えるのはライフゲームの B3/S23 だけです）</source>
        <translation>The rule %1 cannot be used (only the Game of Life, B3/S23, can)</translation>
    </message>
    <message>
        <source>「%1」の形式は読めません</source>
        <translation>The format “%1” cannot be read</translation>
    </message>
    <message>
        <source>「%1」は模様に使えない文字です</source>
        <translation>“%1” is not a character a pattern can use</translation>
    </message>
    <message>
        <source>状態「%1」は使えません（使えるのは ON と OFF だけです）</source>
        <translation>The state “%1” cannot be used (only ON and OFF can)</translation>
    </message>
    <message>
        <source>数のすぐ後に b、o、$ のどれかが必要です</source>
        <translation>A count must be followed directly by b, o or $</translation>
    </message>
    <message>
        <source>数 %1 は使えません</source>
        <translation>The number %1 cannot be used</translation>
    </message>
    <message>
        <source>座標は「x y」の形の2つの整数です</source>
        <translation>Coordinates are two whole numbers, “x y”</translation>
    </message>
    <message>
        <source>8x8 に収まりません（%1x%2）</source>
        <translation>Does not fit 8x8 (%1x%2)</translation>
    </message>
    <message>
        <source>%1行目の%2文字目：%3</source>
        <translation>Line %1, column %2: %3</translation>
    </message>
    <message>
        <source>上へずらす</source>
        <translation>Shift Up</translation>
    </message>
    <message>
        <source>下へずらす</source>
        <translation>Shift Down</translation>
    </message>
    <message>
        <source>左へずらす</source>
        <translation>Shift Left</translation>
    </message>
    <message>
        <source>右へずらす</source>
        <translation>Shift Right</translation>
    </message>
    <message>
        <source>右へ回す</source>
        <translation>Turn Right</translation>
    </message>
    <message>
        <source>左へ回す</source>
        <translation>Turn Left</translation>
    </message>
    <message>
        <source>左右反転</source>
        <translation>Mirror Left-Right</translation>
    </message>
    <message>
        <source>上下反転</source>
        <translation>Mirror Top-Bottom</translation>
    </message>
    <message>
        <source>条件を上へずらす</source>
        <translation>Shift Pattern Up</translation>
    </message>
    <message>
        <source>条件を下へずらす</source>
        <translation>Shift Pattern Down</translation>
    </message>
    <message>
        <source>条件を左へずらす</source>
        <translation>Shift Pattern Left</translation>
    </message>
    <message>
        <source>条件を右へずらす</source>
        <translation>Shift Pattern Right</translation>
    </message>
    <message>
        <source>条件を右へ回す</source>
        <translation>Turn Pattern Right</translation>
    </message>
    <message>
        <source>条件を左へ回す</source>
        <translation>Turn Pattern Left</translation>
    </message>
    <message>
        <source>条件を左右反転</source>
        <translation>Mirror Pattern Left-Right</translation>
    </message>
    <message>
        <source>条件を上下反転</source>
        <translation>Mirror Pattern Top-Bottom</translation>
    </message>
    <message>
        <source>「%1」を読み込めませんでした：%2</source>
        <translation>Could not read &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>模様のファイルとしては大きすぎます（%1MB まで）</source>
        <translation>too large for a pattern file (%1MB at most)</translation>
    </message>
    <message>
        <source>「%1」に書き出せませんでした：%2</source>
        <translation>Could not export to &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>GIF を作れませんでした（%1）</source>
        <translation>the GIF could not be made (%1)</translation>
    </message>
    <message>
        <source>「%1」に書き出しました</source>
        <translation>Exported to &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1MB を超えます。手数か倍率を減らしてください</source>
        <translation>it would pass %1 MB; choose fewer steps or a smaller scale</translation>
    </message>
</context>
<context>
    <name>PortAccess</name>
    <message>
        <source>アクセスが許可されていません。ユーザー %1 はこのデバイスのグループ「%2」に入っていますが、今のログインはそれより前に始まっています。ログインし直してください</source>
        <translation>access is not permitted; the user %1 belongs to the device&apos;s group &quot;%2&quot;, but this login began before that: log in again</translation>
    </message>
    <message>
        <source>アクセスが許可されていません。このデバイスはグループ「%1」のものです。sudo usermod -aG %1 %2 でユーザーをグループに加えてください（次のログインから有効になります）</source>
        <translation>access is not permitted; the device belongs to the group &quot;%1&quot;: add the user to it with sudo usermod -aG %1 %2 (in effect from the next login)</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>access is not permitted</translation>
    </message>
    <message>
        <source>アクセスが許可されていません（%1 の権限 %2、所有者 %3、グループ %4）</source>
        <translation>access is not permitted (%1 has permissions %2, owner %3, group %4)</translation>
    </message>
</context>
<context>
    <name>PortChoiceTexts</name>
    <message>
        <source>--port でポートを指定してください</source>
        <translation>Give the port with --port</translation>
    </message>
    <message>
        <source>--match は --port all と一緒に使います</source>
        <translation>--match goes with --port all</translation>
    </message>
    <message>
        <source>COM番号は COM1〜COM%1 です: %2</source>
        <translation>COM numbers are COM1 to COM%1: %2</translation>
    </message>
    <message>
        <source>--port all には、対象のポートの説明を --match TEXT で指定してください</source>
        <translation>--port all needs the ports&apos; description with --match TEXT</translation>
    </message>
    <message>
        <source>シリアルポートが見つかりません</source>
        <translation>No serial port found</translation>
    </message>
    <message>
        <source>説明に「%1」を含むシリアルポートがありません</source>
        <translation>No serial port whose description holds &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>PortLabels</name>
    <message>
        <source>（なし）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>COM%1: 対応するシリアルポートがありません</source>
        <translation>COM%1: no serial port stands for it</translation>
    </message>
    <message>
        <source>（%1 による指定）</source>
        <translation> (named by %1)</translation>
    </message>
    <message>
        <source>製造元</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>説明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>シリアル番号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>固定名</source>
        <translation>Stable name</translation>
    </message>
</context>
<context>
    <name>PortsCommand</name>
    <message>
        <source>  （%1 による指定）</source>
        <translation>  (named by %1)</translation>
    </message>
    <message>
        <source>固定名</source>
        <translation>Stable name</translation>
    </message>
    <message>
        <source>製造元</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>シリアル番号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>使用中</source>
        <translation>In use by</translation>
    </message>
    <message>
        <source>シリアルポートが見つかりません</source>
        <translation>No serial port found</translation>
    </message>
    <message>
        <source>JSON の配列で書きます</source>
        <translation>Write a JSON array</translation>
    </message>
    <message>
        <source>余分な引数があります: %1</source>
        <translation>Unexpected arguments: %1</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>「%1」を開けませんでした：%2</source>
        <translation>Could not open &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>「%1」に保存できませんでした：%2</source>
        <translation>Could not save to &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>QtFileDialog</name>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>名前をつけて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Tavimo プロジェクト</source>
        <translation>Tavimo project</translation>
    </message>
    <message>
        <source>すべてのファイル</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>「%1」はすでにあります。置き換えますか？</source>
        <translation>&quot;%1&quot; already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>置き換える</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>置き換えない</source>
        <translation>Do Not Replace</translation>
    </message>
</context>
<context>
    <name>QtPatternDialogs</name>
    <message>
        <source>RLE</source>
        <translation>RLE</translation>
    </message>
    <message>
        <source>プレーンテキスト</source>
        <translation>Plain text</translation>
    </message>
    <message>
        <source>PNG 画像</source>
        <translation>PNG picture</translation>
    </message>
    <message>
        <source>SVG 画像（印刷用）</source>
        <translation>SVG drawing (for print)</translation>
    </message>
    <message>
        <source>アニメーション GIF</source>
        <translation>Animated GIF</translation>
    </message>
    <message>
        <source>C ヘッダー</source>
        <translation>C header</translation>
    </message>
    <message>
        <source>模様ファイル</source>
        <translation>Pattern files</translation>
    </message>
    <message>
        <source>すべてのファイル</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>模様を読み込む</source>
        <translation>Import a Pattern</translation>
    </message>
    <message>
        <source>書き出す</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>GIF を書き出しています…</source>
        <translation>Writing the GIF…</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>QtSavePrompt</name>
    <message>
        <source>「%1」への変更を保存しますか？</source>
        <translation>Save the changes to &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存しない</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QtSheetDialogs</name>
    <message>
        <source>このあとの手を並べる数(&amp;N)：</source>
        <translation>&amp;Next steps to show:</translation>
    </message>
    <message>
        <source>PDF に書き出す</source>
        <translation>Export as PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ReadErrorText</name>
    <message>
        <source>モード</source>
        <translation>a mode</translation>
    </message>
    <message>
        <source>ページ数</source>
        <translation>a page count</translation>
    </message>
    <message>
        <source>パターンのマス</source>
        <translation>a pattern cell</translation>
    </message>
    <message>
        <source>動作</source>
        <translation>an action</translation>
    </message>
    <message>
        <source>ファイルが途中で終わっています（%1行目の%2番目の値がありません）</source>
        <translation>the file ends early (line %1 has no field %2)</translation>
    </message>
    <message>
        <source>%1行目の%2番目の値が空です</source>
        <translation>field %2 of line %1 is empty</translation>
    </message>
    <message>
        <source>%1行目の%2番目の値が整数ではありません</source>
        <translation>field %2 of line %1 is not a whole number</translation>
    </message>
    <message>
        <source>%1行目の%2番目の値が -32768〜32767 の範囲を超えています</source>
        <translation>field %2 of line %1 lies outside -32768 to 32767</translation>
    </message>
    <message>
        <source>%1行目の%2番目の値 %3 は%4として使えません（%5〜%6）</source>
        <translation>the value %3 of field %2 of line %1 cannot be %4 (%5 to %6)</translation>
    </message>
</context>
<context>
    <name>SerialPortTexts</name>
    <message>
        <source>デバイスが見つかりません</source>
        <translation>the device does not exist</translation>
    </message>
    <message>
        <source>デバイスが取り外されたか、応答しなくなりました</source>
        <translation>the device was removed or stopped answering</translation>
    </message>
    <message>
        <source>送信できませんでした</source>
        <translation>sending failed</translation>
    </message>
    <message>
        <source>受信できませんでした</source>
        <translation>receiving failed</translation>
    </message>
    <message>
        <source>通信に失敗しました（%1）</source>
        <translation>the connection failed (%1)</translation>
    </message>
    <message>
        <source>ほかのプログラムが使用中です</source>
        <translation>another program is using it</translation>
    </message>
    <message>
        <source>予期しないエラーです（%1）</source>
        <translation>an unexpected error (%1)</translation>
    </message>
</context>
<context>
    <name>SheetTexts</name>
    <message>
        <source>ON(1)</source>
        <translation>ON(1)</translation>
    </message>
    <message>
        <source>OFF(0)</source>
        <translation>OFF(0)</translation>
    </message>
    <message>
        <source>反転</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>ランダム</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>何もしない</source>
        <translation>Do nothing</translation>
    </message>
    <message>
        <source>ライフゲームモード</source>
        <translation>Life game mode</translation>
    </message>
    <message>
        <source>通常モード</source>
        <translation>Normal mode</translation>
    </message>
    <message>
        <source>%1 ・ 条件 %2 ページ</source>
        <translation>%1 · %2 condition pages</translation>
    </message>
    <message>
        <source>条件 %1</source>
        <translation>Condition %1</translation>
    </message>
    <message>
        <source>動作：%1</source>
        <translation>Action: %1</translation>
    </message>
    <message>
        <source>ライフゲームのルールで動きます（条件は使いません）</source>
        <translation>Steps by the Life rule (the conditions are not used)</translation>
    </message>
    <message>
        <source>このあとの %1 手</source>
        <translation>The next %1 steps</translation>
    </message>
    <message>
        <source>%1 手後</source>
        <translation>After %1</translation>
    </message>
    <message>
        <source>※ ランダムの動作があるため、この列は実行の一例です。</source>
        <translation>* A random action is in use: these steps are one run of many possible.</translation>
    </message>
</context>
<context>
    <name>TrialCommands</name>
    <message>
        <source>プロジェクトファイルを1つ指定してください</source>
        <translation>Give one project file</translation>
    </message>
    <message>
        <source>プロジェクトファイル</source>
        <translation>The project file</translation>
    </message>
    <message>
        <source>動かす手数（初めは 1）</source>
        <translation>The number of steps (1 unless given)</translation>
    </message>
    <message>
        <source>ランダムの動作の種: 同じ種なら同じ盤面になります</source>
        <translation>The seed of the random actions: the same seed gives the same boards</translation>
    </message>
    <message>
        <source>-n には 0 以上の整数を指定してください: %1</source>
        <translation>-n needs a whole number of 0 or more: %1</translation>
    </message>
    <message>
        <source>--seed には 0 以上の整数を指定してください: %1</source>
        <translation>--seed needs a whole number of 0 or more: %1</translation>
    </message>
    <message>
        <source>JSON で書きます: {&quot;start&quot;: 3, &quot;period&quot;: 2}、{&quot;random&quot;: true}、{&quot;repeats&quot;: false, &quot;limit&quot;: 10000000}</source>
        <translation>Write JSON: {&quot;start&quot;: 3, &quot;period&quot;: 2}, {&quot;random&quot;: true}, {&quot;repeats&quot;: false, &quot;limit&quot;: 10000000}</translation>
    </message>
</context>
<context>
    <name>UsageMistake</name>
    <message>
        <source>不明なオプションです: %1（--help で使い方を表示します）</source>
        <translation>Unknown option: %1 (--help shows the usage)</translation>
    </message>
    <message>
        <source>オプション %1 の値がありません（--help で使い方を表示します）</source>
        <translation>Option %1 needs a value (--help shows the usage)</translation>
    </message>
</context>
<context>
    <name>tavimo::BoardPanel</name>
    <message>
        <source>本体</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>ランダム</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>すべてOFF(0)</source>
        <translation>All OFF(0)</translation>
    </message>
    <message>
        <source>すべてON(1)</source>
        <translation>All ON(1)</translation>
    </message>
    <message>
        <source>反転</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>行%1 列%2 OFF</source>
        <translation>Row %1 column %2 OFF</translation>
    </message>
    <message>
        <source>行%1 列%2 ON</source>
        <translation>Row %1 column %2 ON</translation>
    </message>
    <message>
        <source>マスの切り替え</source>
        <translation>Cell</translation>
    </message>
</context>
<context>
    <name>tavimo::CellExplanationView</name>
    <message>
        <source>固定を外す</source>
        <translation>Let go</translation>
    </message>
    <message>
        <source>マウスを重ねたマスの説明にもどります</source>
        <translation>Explain the cell under the pointer again</translation>
    </message>
    <message>
        <source>盤面のマスにマウスを重ねると、そのマスを説明します。Alt キーを押しながらクリックするか、キーボードでマスを選ぶと固定します。</source>
        <translation>Rest the pointer on a cell of the board to explain it. Click with Alt held, or choose a cell with the keyboard, to keep it.</translation>
    </message>
    <message>
        <source>太い枠がこのマス、点線の枠は盤面の反対側の端から来るマスです（盤面は端でつながっています）。</source>
        <translation>The solid frame is this cell; dashed frames are cells from the opposite edge of the board (the board wraps at its edges).</translation>
    </message>
    <message>
        <source>次の一手</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>前の一手</source>
        <translation>Last step</translation>
    </message>
    <message>
        <source>マスを選んでください</source>
        <translation>Choose a cell</translation>
    </message>
    <message>
        <source>(%1, %2)</source>
        <translation>(%1, %2)</translation>
    </message>
</context>
<context>
    <name>tavimo::ConditionCheckView</name>
    <message>
        <source>条件を調べる</source>
        <translation>Check conditions</translation>
    </message>
    <message>
        <source>マスの近所は 512 通りです。そのすべてについて、各ページが一致する数と、外しても結果が変わらないページなどを調べます</source>
        <translation>A cell has 512 possible neighbourhoods. For all of them, this counts the matches of each page and finds pages that change nothing, among others</translation>
    </message>
    <message>
        <source>条件を調べた結果</source>
        <translation>Condition check</translation>
    </message>
    <message>
        <source>ライフゲームモードでは条件を使いません</source>
        <translation>Life game mode does not use the conditions</translation>
    </message>
    <message>
        <source>使われているページはありません（どのページも「何もしない」です）</source>
        <translation>No page is in use (every page does nothing)</translation>
    </message>
</context>
<context>
    <name>tavimo::ConditionPanel</name>
    <message>
        <source>条件</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>前のページ</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>ページ</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>次のページ</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>ランダム</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>すべて0FF(0)</source>
        <translation>All OFF(0)</translation>
    </message>
    <message>
        <source>条件をすべて0FF(0)</source>
        <translation>Pattern all OFF(0)</translation>
    </message>
    <message>
        <source>すべてON(1)</source>
        <translation>All ON(1)</translation>
    </message>
    <message>
        <source>条件をすべてON(1)</source>
        <translation>Pattern all ON(1)</translation>
    </message>
    <message>
        <source>すべて任意(*)</source>
        <translation>All any(*)</translation>
    </message>
    <message>
        <source>条件をすべて任意(*)</source>
        <translation>Pattern all any(*)</translation>
    </message>
    <message>
        <source>ON(1)</source>
        <translation>ON(1)</translation>
    </message>
    <message>
        <source>OFF(0)</source>
        <translation>OFF(0)</translation>
    </message>
    <message>
        <source>反転</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>何もしない</source>
        <translation>Do nothing</translation>
    </message>
    <message>
        <source>条件 行%1 列%2 OFF</source>
        <translation>Pattern row %1 column %2 OFF</translation>
    </message>
    <message>
        <source>条件 行%1 列%2 ON</source>
        <translation>Pattern row %1 column %2 ON</translation>
    </message>
    <message>
        <source>条件 行%1 列%2 任意</source>
        <translation>Pattern row %1 column %2 any</translation>
    </message>
    <message>
        <source>条件のマスの切り替え</source>
        <translation>Pattern cell</translation>
    </message>
    <message>
        <source>条件のランダム</source>
        <translation>Random pattern</translation>
    </message>
    <message>
        <source>ページの追加</source>
        <translation>New page</translation>
    </message>
    <message>
        <source>動作の選択</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>前のページ (%1)
ページ 1 から順に働き、同じマスに合うと後のページが勝ちます</source>
        <translation>Previous page (%1)
Pages act in turn from page 1; where two match a cell, the later one wins</translation>
    </message>
    <message>
        <source>次のページ (%1)
ページ 1 から順に働き、同じマスに合うと後のページが勝ちます</source>
        <translation>Next page (%1)
Pages act in turn from page 1; where two match a cell, the later one wins</translation>
    </message>
    <message>
        <source>クリックで OFF → ON → *（どちらでもよい）。真ん中が調べるマス、まわりはそのとなりで、盤面の端では反対側の端につながります</source>
        <translation>Click: OFF → ON → * (either). The middle is the cell tested, the others its neighbours; at the edges of the board they continue on the opposite edge</translation>
    </message>
</context>
<context>
    <name>tavimo::ContinuousRun</name>
    <message>
        <source>連続実行</source>
        <translation>Run</translation>
    </message>
</context>
<context>
    <name>tavimo::ExplainControls</name>
    <message>
        <source>説明(&amp;E)</source>
        <translation>&amp;Explanation</translation>
    </message>
    <message>
        <source>変化を表示(&amp;M)</source>
        <translation>Show &amp;Changes</translation>
    </message>
    <message>
        <source>条件を調べる(&amp;K)</source>
        <translation>Chec&amp;k Conditions</translation>
    </message>
    <message>
        <source>予想してから動かす(&amp;P)</source>
        <translation>&amp;Predict, Then Step</translation>
    </message>
    <message>
        <source>答え合わせ(&amp;A)</source>
        <translation>Check the &amp;Answer</translation>
    </message>
    <message>
        <source>予想をやめる</source>
        <translation>Stop Predicting</translation>
    </message>
    <message>
        <source>使い方(&amp;U)</source>
        <translation>&amp;Usage</translation>
    </message>
</context>
<context>
    <name>tavimo::ExplainDock</name>
    <message>
        <source>説明</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>マス</source>
        <translation>Cell</translation>
    </message>
    <message>
        <source>条件を調べる</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>ページ</source>
        <translation>Pages</translation>
    </message>
</context>
<context>
    <name>tavimo::ExportOptionsDialog</name>
    <message>
        <source>書き出しの設定</source>
        <translation>Export Settings</translation>
    </message>
    <message>
        <source>大きさ(&amp;S):</source>
        <translation>&amp;Scale:</translation>
    </message>
    <message>
        <source>%1×（ランプ 1 つ %2 ピクセル）</source>
        <translation>%1× (%2 pixels a lamp)</translation>
    </message>
    <message>
        <source>手数(&amp;N):</source>
        <translation>&amp;Number of steps:</translation>
    </message>
    <message>
        <source> 手</source>
        <translation> steps</translation>
    </message>
    <message>
        <source>一周分(&amp;W)（%1 手）</source>
        <translation>One &amp;whole loop (%1 steps)</translation>
    </message>
    <message>
        <source>一周分(&amp;W)（くり返しが見つかりません）</source>
        <translation>One &amp;whole loop (no repeat found)</translation>
    </message>
    <message>
        <source>1 コマは 1 手の時間です：%1 手/秒（実行 › 速度）</source>
        <translation>A frame shows as long as a step takes: %1 steps/s (Run › Speed)</translation>
    </message>
    <message>
        <source>行のビット:</source>
        <translation>Bits of a row:</translation>
    </message>
    <message>
        <source>ビット 7 が左端の列(&amp;7)</source>
        <translation>Bit &amp;7 is the leftmost column</translation>
    </message>
    <message>
        <source>ビット 0 が左端の列(&amp;0)</source>
        <translation>Bit &amp;0 is the leftmost column</translation>
    </message>
    <message>
        <source>書き出す</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tavimo::LanguageMenu</name>
    <message>
        <source>言語(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>システムに合わせる</source>
        <translation>Follow the system</translation>
    </message>
</context>
<context>
    <name>tavimo::LinkControls</name>
    <message>
        <source>データ読み込み</source>
        <translation>Read Back</translation>
    </message>
    <message>
        <source>ポート番号(&amp;P)</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>データ転送(&amp;S)</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>データ読み込み(&amp;R)</source>
        <translation>&amp;Read Back</translation>
    </message>
    <message>
        <source>通信を中止(&amp;T)</source>
        <translation>S&amp;top Talking to the Device</translation>
    </message>
    <message>
        <source>転送後に確かめる(&amp;V)</source>
        <translation>&amp;Verify After Transfer</translation>
    </message>
    <message>
        <source>転送のあと機器から読み出し、送った内容と同じか確かめます。プロジェクトは変わりません。</source>
        <translation>After a transfer, reads the device back and checks that it holds what was sent. The project is not changed.</translation>
    </message>
    <message>
        <source>機器と通信しています。通信を中止して閉じますか？</source>
        <translation>The editor is talking to the device. Stop and close?</translation>
    </message>
    <message>
        <source>通信を中止して閉じる</source>
        <translation>Stop and Close</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tavimo::MainWindow</name>
    <message>
        <source>ためしに動かす</source>
        <translation>Try a step</translation>
    </message>
    <message>
        <source>元にもどす</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>データ転送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>データ読み込み</source>
        <translation>Read back</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Tavimo editer&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;8×8 のランプボードの模様と条件を作り、シリアルポートで送るエディター&lt;/p&gt;&lt;p&gt;Qt %2 を使っています。&lt;/p&gt;&lt;p&gt;MIT ライセンスで配布されています。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tavimo editer&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;An editor of patterns and rules for an 8×8 lamp board, which it sends over a serial port&lt;/p&gt;&lt;p&gt;Built with Qt %2.&lt;/p&gt;&lt;p&gt;Distributed under the MIT licence.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新規作成(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>開く(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>名前をつけて保存(&amp;A)</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>取り消し(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>やり直し(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>取り消し(&amp;U)：%1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>やり直し(&amp;R)：%1</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>盤面(&amp;B)</source>
        <translation>&amp;Board</translation>
    </message>
    <message>
        <source>条件(&amp;C)</source>
        <translation>&amp;Conditions</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
</context>
<context>
    <name>tavimo::ModeChoice</name>
    <message>
        <source>通常モード</source>
        <translation>Normal mode</translation>
    </message>
    <message>
        <source>ライフゲームモード</source>
        <translation>Life game mode</translation>
    </message>
    <message>
        <source>ライフゲームモードに切り替え</source>
        <translation>Life game mode</translation>
    </message>
    <message>
        <source>通常モードに切り替え</source>
        <translation>Normal mode</translation>
    </message>
</context>
<context>
    <name>tavimo::NeighbourhoodView</name>
    <message>
        <source>となりのマス</source>
        <translation>Neighbourhood</translation>
    </message>
    <message>
        <source>(%1, %2) ON</source>
        <translation>(%1, %2) ON</translation>
    </message>
    <message>
        <source>(%1, %2) OFF</source>
        <translation>(%1, %2) OFF</translation>
    </message>
    <message>
        <source>%1（反対側の端から）</source>
        <translation>%1 (from the opposite edge)</translation>
    </message>
</context>
<context>
    <name>tavimo::PageOverview</name>
    <message>
        <source>ページの一覧：ページ 1 から順に働き、同じマスに合うと後のページが勝ちます</source>
        <translation>All pages: they act in turn from page 1; where two match a cell, the later one wins</translation>
    </message>
    <message>
        <source>前へ</source>
        <translation>Earlier</translation>
    </message>
    <message>
        <source>表示中のページを一つ前に移します（先に働きます）</source>
        <translation>Moves the page shown one place earlier (it acts sooner)</translation>
    </message>
    <message>
        <source>後ろへ</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>表示中のページを一つ後ろに移します（後に働き、勝ちやすくなります）</source>
        <translation>Moves the page shown one place later (it acts after, and wins more often)</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>表示中のページを削除します。後のページが一つずつ前に詰まります</source>
        <translation>Removes the page shown; the later pages move up one place</translation>
    </message>
    <message>
        <source>ページ %1 %2</source>
        <translation>Page %1 %2</translation>
    </message>
    <message>
        <source>%1
クリックでこのページを表示します（同じマスに合うと後のページが勝ちます）</source>
        <translation>%1
Click to show this page (where two pages match a cell, the later one wins)</translation>
    </message>
    <message>
        <source>ページを前へ</source>
        <translation>Page Earlier</translation>
    </message>
    <message>
        <source>ページを後ろへ</source>
        <translation>Page Later</translation>
    </message>
    <message>
        <source>ページの削除</source>
        <translation>Remove Page</translation>
    </message>
</context>
<context>
    <name>tavimo::PatternClipboard</name>
    <message>
        <source>クリップボードに模様がありません</source>
        <translation>There is no pattern on the clipboard</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>模様を貼り付けられませんでした：%1</source>
        <translation>Could not paste the pattern: %1</translation>
    </message>
    <message>
        <source>ドロップ</source>
        <translation>Drop</translation>
    </message>
    <message>
        <source>ドロップした模様を読み込めませんでした：%1</source>
        <translation>Could not read the dropped pattern: %1</translation>
    </message>
</context>
<context>
    <name>tavimo::PatternControls</name>
    <message>
        <source>上へずらす(&amp;U)</source>
        <translation>Shift &amp;Up</translation>
    </message>
    <message>
        <source>下へずらす(&amp;D)</source>
        <translation>Shift &amp;Down</translation>
    </message>
    <message>
        <source>左へずらす(&amp;L)</source>
        <translation>Shift &amp;Left</translation>
    </message>
    <message>
        <source>右へずらす(&amp;R)</source>
        <translation>Shift &amp;Right</translation>
    </message>
    <message>
        <source>右へ回す(&amp;C)</source>
        <translation>Turn Right (&amp;Clockwise)</translation>
    </message>
    <message>
        <source>左へ回す(&amp;A)</source>
        <translation>Turn Left (&amp;Anticlockwise)</translation>
    </message>
    <message>
        <source>左右反転(&amp;H)</source>
        <translation>Mirror Left-Right (&amp;Horizontally)</translation>
    </message>
    <message>
        <source>上下反転(&amp;V)</source>
        <translation>Mirror Top-Bottom (&amp;Vertically)</translation>
    </message>
    <message>
        <source>読み込む(&amp;I)...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>書き出す(&amp;E)...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
</context>
<context>
    <name>tavimo::PatternFileCommands</name>
    <message>
        <source>読み込む</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>書き出しを中止しました</source>
        <translation>Export stopped</translation>
    </message>
</context>
<context>
    <name>tavimo::PortMenu</name>
    <message>
        <source>パスを指定(&amp;P)…</source>
        <translation>Device &amp;Path…</translation>
    </message>
    <message>
        <source>入力したパス</source>
        <translation>A path typed in</translation>
    </message>
    <message>
        <source>使用中のポート</source>
        <translation>Port in use</translation>
    </message>
    <message>
        <source>パスを指定</source>
        <translation>Device Path</translation>
    </message>
    <message>
        <source>シリアルポートのデバイスのパス（/dev/ttyUSB0 など）：</source>
        <translation>Path of the serial device (such as /dev/ttyUSB0):</translation>
    </message>
    <message>
        <source>%1。つなぐか、「ポート番号」で選び直してください。</source>
        <translation>%1. Plug it in, or choose another port in “Port”.</translation>
    </message>
    <message>
        <source>COM%1 （なし）</source>
        <translation>COM%1 (none)</translation>
    </message>
    <message>
        <source>COM%1 · %2</source>
        <translation>COM%1 · %2</translation>
    </message>
    <message>
        <source>選んだ機器は COM%1 から COM%2 に移りました</source>
        <translation>The chosen device has moved from COM%1 to COM%2</translation>
    </message>
    <message>
        <source>選んだ機器（%1）がつながっていません</source>
        <translation>The chosen device (%1) is not plugged in</translation>
    </message>
</context>
<context>
    <name>tavimo::PredictionBar</name>
    <message>
        <source>答え合わせ</source>
        <translation>Check the answer</translation>
    </message>
    <message>
        <source>一手動かして、予想と比べます</source>
        <translation>Makes one step and compares it with the prediction</translation>
    </message>
    <message>
        <source>もう一度予想する</source>
        <translation>Predict again</translation>
    </message>
    <message>
        <source>今の盤面から次の一手を予想します</source>
        <translation>Predict the next step from the board as it is</translation>
    </message>
    <message>
        <source>やめる</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>動かさずに予想をやめます (Esc)</source>
        <translation>Stops predicting without a step (Esc)</translation>
    </message>
    <message>
        <source>64 マス中 %1 マス正解</source>
        <translation>%1 of 64 cells right</translation>
    </message>
    <message>
        <source>✓ 予想どおり&#x3000;○ 見落とし（点いたのに予想しなかった）&#x3000;× まちがい（予想したのに消えている）</source>
        <translation>✓ as predicted   ○ missed (came on, not predicted)   × wrong (predicted, but off)</translation>
    </message>
    <message>
        <source>次の一手のあとで点いていると思うマスをクリックして印を付けてください（盤面は変わりません）。</source>
        <translation>Click the cells you expect to be on after the next step to mark them (the board does not change).</translation>
    </message>
</context>
<context>
    <name>tavimo::PrintControls</name>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>PDF に書き出す(&amp;D)...</source>
        <translation>Export as P&amp;DF...</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>印刷できませんでした。</source>
        <translation>Could not print.</translation>
    </message>
    <message>
        <source>印刷しました。</source>
        <translation>Printed.</translation>
    </message>
    <message>
        <source>PDF に書き出す</source>
        <translation>Export as PDF</translation>
    </message>
    <message>
        <source>「%1」に書き出せませんでした：%2</source>
        <translation>Could not write &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>「%1」に書き出しました。</source>
        <translation>Wrote &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>PDF を作れませんでした</source>
        <translation>the PDF could not be made</translation>
    </message>
</context>
<context>
    <name>tavimo::RecentFilesMenu</name>
    <message>
        <source>「%1」が見つからないので、最近使ったファイルから外しました。</source>
        <translation>&quot;%1&quot; no longer exists, so it was taken off the recent files.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>最近使ったファイル(&amp;R)</source>
        <translation>&amp;Recent Files</translation>
    </message>
</context>
<context>
    <name>tavimo::RunControls</name>
    <message>
        <source>%1 手/秒</source>
        <translation>%1 steps/s</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>周期を調べています…</source>
        <translation>Looking for the loop…</translation>
    </message>
    <message>
        <source>%1 手目</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>実行(&amp;R)</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>ためしに動かす(&amp;T)</source>
        <translation>&amp;Try a Step</translation>
    </message>
    <message>
        <source>元にもどす(&amp;O)</source>
        <translation>Rest&amp;ore</translation>
    </message>
    <message>
        <source>連続実行(&amp;R)</source>
        <translation>&amp;Run Continuously</translation>
    </message>
    <message>
        <source>周期を調べる(&amp;F)</source>
        <translation>&amp;Find the Loop</translation>
    </message>
    <message>
        <source>速度(&amp;S)</source>
        <translation>&amp;Speed</translation>
    </message>
    <message>
        <source>速くする(&amp;F)</source>
        <translation>&amp;Faster</translation>
    </message>
    <message>
        <source>遅くする(&amp;S)</source>
        <translation>&amp;Slower</translation>
    </message>
</context>
<context>
    <name>tavimo::UsageHelp</name>
    <message>
        <source>使い方</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>条件の例と、左上のマスの近所</source>
        <translation>A condition, and the neighbourhood of the top-left cell</translation>
    </message>
    <message>
        <source>・条件のページは 3×3 のマスの並びです。点いたマスは ON、消えたマスは OFF、* は「どちらでもよい」マスです。
・ためしに動かすと、盤面のマスごとに、そのマスを真ん中にした 3×3 の近所をページの並びと比べます。合えば、そのページの動作（ON、OFF、反転、ランダム）が真ん中のマスに働きます。
・盤面は端でつながっています。左端のマスのとなりは右端のマス、上の端のとなりは下の端です（右の図：左上のマスの近所）。
・ページ 1 から順に働くので、同じマスに合うページがいくつかあると、後のページが勝ちます。
・表示 › 説明 (Ctrl+E) で、マスごとに理由を見られます。</source>
        <translation>• A condition page is a 3 × 3 pattern of cells: a lit cell means ON, a dark one OFF, and * means &quot;either&quot;.
• A step compares, for every cell of the board, the 3 × 3 neighbourhood around it with each page. Where they match, the page&apos;s action (ON, OFF, invert, random) is applied to the middle cell.
• The board wraps at its edges: the neighbour of a cell on the left edge is the cell on the right edge, and the top edge continues at the bottom (right: the neighbourhood of the top-left cell).
• Pages act in turn from page 1, so where several pages match a cell, the later one wins.
• View › Explanation (Ctrl+E) shows the reason for each cell.</translation>
    </message>
</context>
<context>
    <name>tavimo::ViewControls</name>
    <message>
        <source>拡大(&amp;I)</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>縮小(&amp;O)</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>100 %(&amp;0)</source>
        <translation>&amp;100 %</translation>
    </message>
    <message>
        <source>倍率(&amp;Z)</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>全画面表示(&amp;F)</source>
        <translation>&amp;Full Screen</translation>
    </message>
</context>
</TS>
