<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MainWindow</name>
    <message><source>English</source><translation>Deutsch</translation></message>
    <message><source>Corlith Ferovan II</source><comment>Application title</comment><translation>Corlith Ferovan II (de)</translation></message>
    <message><source>Ready</source><translation>Bereit</translation></message>
</context>
</TS>
