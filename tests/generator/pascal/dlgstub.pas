{ A stand-in for the view library the generated dialog functions are
  written against: just the types, constructors, fields, constants and
  functions those statements use, so that Free Pascal can judge whether a
  generated source is valid. Nothing here draws or runs a dialog. }
unit DlgStub;

interface

const
  { Geometry the generated bounds multiply by. }
  Charlen = 8;
  Boxheight = 16;
  DefaultButHt = 20;

  ofSelectable = $0001;  ofTopSelect = $0002;   ofFirstClick = $0004;
  ofFramed = $0008;      ofPreProcess = $0010;  ofPostProcess = $0020;
  ofBuffered = $0040;    ofTileable = $0080;    ofCenterX = $0100;
  ofCenterY = $0200;     ofValidate = $0400;    ofShoehorn = $8000;

  evMouseDown = $0001;   evMouseUp = $0002;     evMouseMove = $0004;
  evMouseAuto = $0008;   evKeyDown = $0010;     evCommand = $0100;
  evBroadcast = $0200;

  wfMove = $0001;  wfGrow = $0002;  wfClose = $0004;  wfZoom = $0008;

  bfNormal = $00;  bfDefault = $01;  bfLeftJust = $02;  bfBroadcast = $04;
  bfGrabFocus = $08;

  cfOneBit = $0101;  cfTwoBits = $0203;  cfFourBits = $040F;
  cfEightBits = $08FF;

  dpBlueDialog = 1;  dpCyanDialog = 2;

  hcNoContext = 0;
  voTransfer = $0004;
  DeFaultOpts = $0000;

  cmOK = 10;

type
  TPoint = record
    x, y: Integer;
  end;

  TRect = record
    A, B: TPoint;
  end;

  PView = ^TView;
  TView = object
    Options: Word;
    EventMask: Word;
    HelpCtx: Word;
    constructor Init(var Bounds: TRect);
  end;

  PGroup = ^TGroup;
  TGroup = object(TView)
    procedure Insert(P: PView);
    procedure SelectNext(Forwards: Boolean);
  end;

  PWindow = ^TWindow;
  TWindow = object(TGroup)
    Flags: Word;
    Palette: Integer;
  end;

  PDialog = ^TDialog;
  TDialog = object(TWindow)
    VOptions: Word;
    constructor Init(var Bounds: TRect; const ATitle: String);
  end;

  PButton = ^TButton;
  TButton = object(TView)
    constructor Init(var Bounds: TRect; const ATitle: String; ACommand: Word; AFlags: Word);
  end;

  { The data an option button transfers. }
  OptionRec = record
    Value: Word;
    Enabled: Boolean;
  end;

  POptionButton = ^TOptionButton;
  TOptionButton = object(TView)
    constructor Init(var Bounds: TRect; const ATitle: String; ACommand: Word);
  end;

  PStaticText = ^TStaticText;
  TStaticText = object(TView)
    constructor Init(var Bounds: TRect; const AText: String);
  end;

  { Kind 2 passes option bits, kind 3 a colour attribute. }
  PgStaticText = ^TgStaticText;
  TgStaticText = object(TStaticText)
    constructor Init(var Bounds: TRect; const AText: String; AOptions: Word);
  end;

  PValidator = ^TValidator;
  TValidator = object
    Options: Word;
    constructor Init;
  end;

  PPXPictureValidator = ^TPXPictureValidator;
  TPXPictureValidator = object(TValidator)
    constructor Init(const APic: String; AAutoFill: Boolean);
  end;

  PRangeValidator = ^TRangeValidator;
  TRangeValidator = object(TValidator)
    constructor Init(AMin, AMax: LongInt);
  end;

  TCharSet = set of Char;

  PFilterValidator = ^TFilterValidator;
  TFilterValidator = object(TValidator)
    constructor Init(AValidChars: TCharSet);
  end;

  PCollection = ^TCollection;
  TCollection = object
    Count: Integer;
  end;

  PStringCollection = ^TStringCollection;
  TStringCollection = object(TCollection)
  end;

  PStringLookupValidator = ^TStringLookupValidator;
  TStringLookupValidator = object(TValidator)
    constructor Init(AStrings: PStringCollection);
  end;

  PInputLine = ^TInputLine;
  TInputLine = object(TView)
    MaxLen: Word;
  end;

  PgInputLine = ^TgInputLine;
  TgInputLine = object(TInputLine)
    Validator: PValidator;
    constructor Init(var Bounds: TRect; AMaxLen: Word; AOptions: Word);
  end;

  PLabel = ^TLabel;
  TLabel = object(TStaticText)
    Link: PView;
  end;

  PgLabel = ^TgLabel;
  TgLabel = object(TLabel)
    constructor Init(var Bounds: TRect; const AText: String; ALink: PView; AOptions: Word);
  end;

  PHistory = ^THistory;
  THistory = object(TView)
    constructor Init(var Bounds: TRect; ALink: PgInputLine; AHistoryId: Word);
  end;

  PSItem = ^TSItem;
  TSItem = record
    Value: String;
    Next: PSItem;
  end;

  PCluster = ^TCluster;
  TCluster = object(TView)
    Strings: PSItem;
    constructor Init(var Bounds: TRect; AStrings: PSItem);
    procedure SetButtonState(AMask: LongWord; Enable: Boolean);
  end;

  PCheckBoxes = ^TCheckBoxes;
  TCheckBoxes = object(TCluster)
  end;

  PRadioButtons = ^TRadioButtons;
  TRadioButtons = object(TCluster)
  end;

  PMultiCheckBoxes = ^TMultiCheckBoxes;
  TMultiCheckBoxes = object(TCluster)
    constructor Init(var Bounds: TRect; AStrings: PSItem; ASelRange: Byte; AFlags: Word;
      const AStates: String);
  end;

  PScrollBar = ^TScrollBar;
  TScrollBar = object(TView)
  end;

  PListBox = ^TListBox;
  TListBox = object(TView)
    constructor Init(var Bounds: TRect; ANumCols: Word; AScrollBar: PScrollBar);
  end;

  PMemo = ^TMemo;
  TMemo = object(TView)
    constructor Init(var Bounds: TRect; AHScrollBar, AVScrollBar: PScrollBar;
      AIndicator: PView; ABufSize: Word);
  end;

function NewSItem(const Str: String; ANext: PSItem): PSItem;

implementation

constructor TView.Init(var Bounds: TRect);
begin
  Options := 0;
  EventMask := 0;
  HelpCtx := hcNoContext;
  if Bounds.A.x > Bounds.B.x then Options := 0;
end;

procedure TGroup.Insert(P: PView);
begin
  if P = nil then Exit;
end;

procedure TGroup.SelectNext(Forwards: Boolean);
begin
  if Forwards then Exit;
end;

constructor TDialog.Init(var Bounds: TRect; const ATitle: String);
begin
  TView.Init(Bounds);
  Flags := wfMove or wfClose;
  VOptions := Length(ATitle);
end;

constructor TButton.Init(var Bounds: TRect; const ATitle: String; ACommand: Word; AFlags: Word);
begin
  TView.Init(Bounds);
  HelpCtx := Length(ATitle) + ACommand + AFlags;
end;

constructor TOptionButton.Init(var Bounds: TRect; const ATitle: String; ACommand: Word);
begin
  TView.Init(Bounds);
  HelpCtx := Length(ATitle) + ACommand;
end;

constructor TStaticText.Init(var Bounds: TRect; const AText: String);
begin
  TView.Init(Bounds);
  HelpCtx := Length(AText);
end;

constructor TgStaticText.Init(var Bounds: TRect; const AText: String; AOptions: Word);
begin
  TStaticText.Init(Bounds, AText);
  Options := AOptions;
end;

constructor TValidator.Init;
begin
  Options := 0;
end;

constructor TPXPictureValidator.Init(const APic: String; AAutoFill: Boolean);
begin
  TValidator.Init;
  if AAutoFill then Options := Length(APic);
end;

constructor TRangeValidator.Init(AMin, AMax: LongInt);
begin
  TValidator.Init;
  if AMin > AMax then Options := 1;
end;

constructor TFilterValidator.Init(AValidChars: TCharSet);
begin
  TValidator.Init;
  if 'A' in AValidChars then Options := 1;
end;

constructor TStringLookupValidator.Init(AStrings: PStringCollection);
begin
  TValidator.Init;
  if AStrings = nil then Options := 1;
end;

constructor TgInputLine.Init(var Bounds: TRect; AMaxLen: Word; AOptions: Word);
begin
  TView.Init(Bounds);
  MaxLen := AMaxLen;
  Options := AOptions;
  Validator := nil;
end;

constructor TgLabel.Init(var Bounds: TRect; const AText: String; ALink: PView; AOptions: Word);
begin
  TStaticText.Init(Bounds, AText);
  Link := ALink;
  Options := AOptions;
end;

constructor THistory.Init(var Bounds: TRect; ALink: PgInputLine; AHistoryId: Word);
begin
  TView.Init(Bounds);
  if ALink <> nil then HelpCtx := AHistoryId;
end;

constructor TCluster.Init(var Bounds: TRect; AStrings: PSItem);
begin
  TView.Init(Bounds);
  Strings := AStrings;
end;

procedure TCluster.SetButtonState(AMask: LongWord; Enable: Boolean);
begin
  if Enable then Options := Word(AMask);
end;

constructor TMultiCheckBoxes.Init(var Bounds: TRect; AStrings: PSItem; ASelRange: Byte;
  AFlags: Word; const AStates: String);
begin
  TCluster.Init(Bounds, AStrings);
  HelpCtx := ASelRange + AFlags + Length(AStates);
end;

constructor TListBox.Init(var Bounds: TRect; ANumCols: Word; AScrollBar: PScrollBar);
begin
  TView.Init(Bounds);
  if AScrollBar <> nil then HelpCtx := ANumCols;
end;

constructor TMemo.Init(var Bounds: TRect; AHScrollBar, AVScrollBar: PScrollBar;
  AIndicator: PView; ABufSize: Word);
begin
  TView.Init(Bounds);
  if (AHScrollBar <> nil) or (AVScrollBar <> nil) or (AIndicator <> nil) then
    HelpCtx := ABufSize;
end;

function NewSItem(const Str: String; ANext: PSItem): PSItem;
var
  Item: PSItem;
begin
  New(Item);
  Item^.Value := Str;
  Item^.Next := ANext;
  NewSItem := Item;
end;

end.
